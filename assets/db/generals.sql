-- General types, adaptation grades, talents, level steps (up to the top level 100) and the NPC
-- generals of battles.
CREATE TABLE general_list (
    id INTEGER PRIMARY KEY, name TEXT, pic TEXT, can_equip TEXT, talent TEXT,
    profession INTEGER, size INTEGER,
    command INTEGER, command_add INTEGER, c_u_q INTEGER,
    takeo INTEGER, takeo_add INTEGER, t_u_q INTEGER,
    strategy INTEGER, strategy_add INTEGER, s_u_q INTEGER,
    quality INTEGER, attack INTEGER, attack_add INTEGER, attack_type INTEGER,
    attack_range INTEGER, move_speed INTEGER,
    defense_1 INTEGER, defense_1_add INTEGER, defense_2 INTEGER, defense_2_add INTEGER,
    defense_3 INTEGER, defense_3_add INTEGER,
    crit INTEGER, crit_add INTEGER, block INTEGER, block_add INTEGER,
    tenacity INTEGER, tenacity_add INTEGER, wreck INTEGER, wreck_add INTEGER,
    skill_atk INTEGER, skill_atk_add INTEGER, skill_dfd INTEGER, skill_dfd_add INTEGER,
    life INTEGER, life_add INTEGER, anger_get INTEGER, skill_point INTEGER, type INTEGER,
    need_item TEXT, need_prestige INTEGER
);
-- pic: portrait 1 | portrait 2 | attack animation | defend animation | 400x400 | 90x100.
-- can_equip: one group per slot 1-6, each the accepted equipment sub-types joined by ':'.
INSERT INTO general_list VALUES
    (1, '关羽', 'g_1_a.png|g_1_b.png|general_1_attack|general_1_defend|g_1_big.png|g_1_head.png',
        '6:7:8|9|10|11:12:13|14|16', '1,2', 1, 2, 90, 9, 1, 97, 10, 0, 70, 7, 2, 5,
        120, 12, 1, 1, 3, 60, 6, 40, 4, 40, 4, 10, 1, 8, 1, 8, 1, 6, 1, 30, 3, 30, 3,
        1200, 120, 20, 2, 1, '3:3003:2', 500),
    (2, '张飞', 'g_2_a.png|g_2_b.png|general_2_attack|general_2_defend|g_2_big.png|g_2_head.png',
        '6:7:8|9|10|11:12:13|14|16', '2', 1, 2, 85, 8, 2, 98, 10, 0, 40, 4, 4, 5,
        125, 12, 1, 1, 3, 55, 5, 38, 4, 38, 4, 12, 1, 6, 1, 8, 1, 8, 1, 25, 2, 25, 2,
        1250, 125, 22, 2, 1, '3:3003:2', 500),
    (3, '诸葛亮', 'g_3_a.png|g_3_b.png|general_3_attack|general_3_defend|g_3_big.png|g_3_head.png',
        '6:7:8|9|10|11:12:13|14|16', '3', 3, 2, 92, 9, 1, 40, 4, 4, 100, 10, 0, 6,
        90, 9, 2, 3, 2, 40, 4, 50, 5, 60, 6, 6, 1, 6, 1, 10, 1, 6, 1, 60, 6, 50, 5,
        900, 90, 30, 3, 1, '3:3003:3', 1000),
    (4, '廖化', 'g_4_a.png|g_4_b.png|general_4_attack|general_4_defend|g_4_big.png|g_4_head.png',
        '6:7:8|9|10|11:12:13|14|16', '0', 2, 2, 60, 6, 3, 65, 6, 3, 50, 5, 4, 2,
        70, 7, 1, 1, 3, 35, 3, 30, 3, 30, 3, 5, 1, 5, 1, 5, 1, 5, 1, 15, 1, 15, 1,
        800, 80, 15, 1, 1, '0', 0),
    (5, '马超', 'g_5_a.png|g_5_b.png|general_5_attack|general_5_defend|g_5_big.png|g_5_head.png',
        '6:7:8|9|10|11:12:13|14|16', '1,4', 1, 2, 80, 8, 2, 88, 9, 1, 45, 4, 4, 3,
        110, 11, 1, 1, 3, 50, 5, 36, 4, 36, 4, 10, 1, 6, 1, 6, 1, 6, 1, 22, 2, 22, 2,
        1100, 110, 18, 2, 1, '1:5001:800', 0),
    (6, '黄忠', 'g_6_a.png|g_6_b.png|general_6_attack|general_6_defend|g_6_big.png|g_6_head.png',
        '6:7:8|9|10|11:12:13|14|16', '5,6', 4, 2, 82, 8, 2, 90, 9, 1, 55, 5, 3, 4,
        115, 11, 2, 3, 2, 45, 4, 40, 4, 40, 4, 12, 1, 6, 1, 6, 1, 8, 1, 24, 2, 24, 2,
        1000, 100, 20, 2, 1, '1:5001:1500', 5),
    (7, '赵云', 'g_7_a.png|g_7_b.png|general_7_attack|general_7_defend|g_7_big.png|g_7_head.png',
        '6:7:8|9|10|11:12:13|14|16', '2,7', 1, 2, 88, 9, 1, 92, 9, 1, 60, 6, 3, 5,
        122, 12, 1, 1, 3, 58, 6, 42, 4, 42, 4, 11, 1, 7, 1, 8, 1, 7, 1, 28, 3, 28, 3,
        1220, 122, 21, 2, 1, '1:5001:3000', 100),
    (8, '吕布', 'g_8_a.png|g_8_b.png|general_8_attack|general_8_defend|g_8_big.png|g_8_head.png',
        '6:7:8|9|10|11:12:13|14|16', '1,2,8,9', 1, 2, 95, 10, 0, 100, 10, 0, 40, 4, 4, 6,
        130, 13, 1, 1, 3, 62, 6, 44, 4, 44, 4, 14, 1, 8, 1, 9, 1, 9, 1, 30, 3, 30, 3,
        1300, 130, 24, 2, 1, '1:5001:9000', 2000);

CREATE TABLE adaptive (id INTEGER PRIMARY KEY, name TEXT, color INTEGER);
INSERT INTO adaptive VALUES
    (0, 'SS', 16711680), (1, 'S', 16744192), (2, 'A', 16730873), (3, 'B', 26367),
    (4, 'C', 1880068), (5, 'D', 16777215), (6, 'E', 6710886);

CREATE TABLE talent (id INTEGER PRIMARY KEY, name TEXT, pic TEXT, intro TEXT, effect TEXT);
INSERT INTO talent VALUES
    (1, '武圣', 'talent_1.png', '攻击提升10%', '1:10'),
    (2, '万人敌', 'talent_2.png', '暴击提升5%', '4:5'),
    (3, '神机', 'talent_3.png', '策略提升10%', '3:10'),
    (4, '铁骑', 'talent_4.png', '移动提升1格', '5:1'),
    (5, '百步穿杨', 'talent_5.png', '射程提升1格', '6:1'),
    (6, '老当益壮', 'talent_6.png', '生命提升8%', '7:8'),
    (7, '龙胆', 'talent_7.png', '格挡提升6%', '8:6'),
    (8, '飞将', 'talent_8.png', '攻击提升15%', '1:15'),
    (9, '无双', 'talent_9.png', '暴击提升10%', '4:10');

CREATE TABLE general_up_exp (lv INTEGER PRIMARY KEY, exp INTEGER, soldier_num INTEGER, tactical_num INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)
INSERT INTO general_up_exp SELECT i, i * i * 100, 100 + i * 20, min(6, 1 + i / 20) FROM n;

CREATE TABLE npc_general (id INTEGER PRIMARY KEY, name TEXT, pic TEXT, size INTEGER, move_speed INTEGER);
-- pic: defend animation | large picture | head picture (the last two without ".png").
INSERT INTO npc_general VALUES
    (1, '黄巾头目', 'npc_g_1_defend|npc_g_1_big|npc_g_1_head', 2, 3),
    (2, '蛮王', 'npc_g_2_defend|npc_g_2_big|npc_g_2_head', 2, 3);

-- The generals window's named limits: the lowest VIP level that may pay heritage in gold and the
-- lowest officer rank that may cultivate in batches.
INSERT INTO config (name, value) VALUES ('gold_heritage_vip_lv', '2'), ('batch_buy_attribute_officer', '2');
INSERT INTO config (name, value) VALUES ('general_max_lv', '100');
