-- The player contest's reward tables (a result reward's info is "type:id:num" items joined by "|"),
-- its entry rule (the officer rank and the arena placing needed to sign up) and its round times
-- (a day, Monday 1 to Sunday 7, and an hour).
CREATE TABLE best_user_bet_reward (id INTEGER PRIMARY KEY, "desc" TEXT);
INSERT INTO best_user_bet_reward VALUES
    (1, '支持冠军：铜币×50000'),
    (2, '支持亚军：铜币×20000'),
    (3, '支持四强：铜币×10000');

CREATE TABLE best_user_result_reward (id INTEGER PRIMARY KEY, "desc" TEXT, info TEXT);
INSERT INTO best_user_result_reward VALUES
    (1, '冠军', '1:5001:100000|3:4003:5'),
    (2, '亚军', '1:5001:50000|3:4003:2'),
    (3, '四强', '1:5001:20000'),
    (4, '八强', '1:5001:10000');

INSERT INTO config (name, value) VALUES
    ('join_best_user_need_officer', '3'),
    ('join_best_user_need_sports', '500'),
    ('best_user_war_interval', '0|1'),
    ('best_user_knockout_time', '6|10'),
    ('best_user_16_time', '6|20'),
    ('best_user_8_time', '7|10'),
    ('best_user_4_time', '7|14'),
    ('best_user_2_time', '7|18'),
    ('best_user_1_time', '7|21');
