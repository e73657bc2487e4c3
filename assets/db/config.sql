-- Named limits and settings read by GlobalConfig::getValueByName. One row per name; other groups
-- add their own names to this table from their own files.
CREATE TABLE config (
    name  TEXT PRIMARY KEY,
    value TEXT NOT NULL DEFAULT ''
);

INSERT INTO config (name, value) VALUES
    ('user_ship_day_num', '3'),
    ('user_robbery_day_num', '4'),
    ('robbery_cooling_time', '600'),
    ('refresh_npc_ship_time', '12:00|20:30'),
    ('new_user_prop_id', '2001'),
    ('new_pay_prop_id', '2002'),
    ('invade_Num', '3'),
    ('tactical_exp_quality', '1'),
    ('best_user_join_time', '4|5|0|24'),
    ('best_union_join_time', '1|3|0|24'),
    -- The notice page the notice panel opens in the platform's browser.
    ('notice_url', 'http://127.0.0.1:8080/notice.html'),
    -- A name with a quote in it: the lookup binds the name, so this row is found exactly.
    ('sample_it''s_quoted', 'quoted');
