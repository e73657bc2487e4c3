-- General types, adaptation grades, talents, level steps and the NPC generals of battles.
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
        800, 80, 15, 1, 1, '0', 0);

CREATE TABLE adaptive (id INTEGER PRIMARY KEY, name TEXT, color INTEGER);
INSERT INTO adaptive VALUES
    (0, 'SS', 16711680), (1, 'S', 16744192), (2, 'A', 16730873), (3, 'B', 26367),
    (4, 'C', 1880068), (5, 'D', 16777215), (6, 'E', 6710886);

CREATE TABLE talent (id INTEGER PRIMARY KEY, name TEXT, pic TEXT, intro TEXT, effect TEXT);
INSERT INTO talent VALUES
    (1, '武圣', 'talent_1.png', '攻击提升10%', '1:10'),
    (2, '万人敌', 'talent_2.png', '暴击提升5%', '4:5'),
    (3, '神机', 'talent_3.png', '策略提升10%', '3:10');

CREATE TABLE general_up_exp (lv INTEGER PRIMARY KEY, exp INTEGER, soldier_num INTEGER, tactical_num INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)
INSERT INTO general_up_exp SELECT i, i * i * 100, 100 + i * 20, min(6, 1 + i / 20) FROM n;

CREATE TABLE npc_general (id INTEGER PRIMARY KEY, name TEXT, pic TEXT, size INTEGER, move_speed INTEGER);
-- pic: defend animation | large picture | head picture (the last two without ".png").
INSERT INTO npc_general VALUES
    (1, '黄巾头目', 'npc_g_1_defend|npc_g_1_big|npc_g_1_head', 2, 3),
    (2, '蛮王', 'npc_g_2_defend|npc_g_2_big|npc_g_2_head', 2, 3);
