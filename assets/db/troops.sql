-- Soldier types and their sciences and souls, NPC soldiers, skills, tactics and consorts.
CREATE TABLE soldier (
    id INTEGER PRIMARY KEY, name TEXT, pic TEXT, size INTEGER, mobility INTEGER, quality INTEGER,
    need_prestige INTEGER, type INTEGER, sub_type INTEGER, attack_type INTEGER, life INTEGER,
    crit INTEGER, attack INTEGER, block INTEGER, tenacity INTEGER, wreck INTEGER,
    defense_1 INTEGER, defense_2 INTEGER, defense_3 INTEGER, suppress INTEGER, unsuppress INTEGER,
    country INTEGER
);
-- pic: icon | attack animation | defend animation. Ids 14-16 are event soldiers the player never lists.
INSERT INTO soldier VALUES
    (1,  '枪兵', 's_1.png|soldier_1_attack|soldier_1_defend',    1, 3, 1, 0,    1, 1, 1, 300, 5, 40, 8, 5, 5, 20, 10, 10, 2, 3, 1),
    (2,  '骑兵', 's_2.png|soldier_2_attack|soldier_2_defend',    1, 5, 1, 0,    2, 1, 1, 280, 8, 45, 5, 5, 8, 15, 10, 8, 3, 1, 1),
    (3,  '弓兵', 's_3.png|soldier_3_attack|soldier_3_defend',    1, 3, 1, 0,    3, 1, 2, 220, 6, 50, 4, 4, 6, 10, 15, 12, 1, 2, 1),
    (4,  '重甲枪兵', 's_4.png|soldier_4_attack|soldier_4_defend', 1, 3, 2, 300, 1, 2, 1, 420, 6, 55, 12, 8, 6, 30, 15, 15, 2, 3, 1),
    (5,  '虎豹骑', 's_5.png|soldier_5_attack|soldier_5_defend',   1, 5, 2, 300, 2, 2, 1, 390, 10, 62, 7, 8, 10, 22, 14, 12, 3, 1, 1),
    (6,  '连弩兵', 's_6.png|soldier_6_attack|soldier_6_defend',   1, 3, 2, 300, 3, 2, 2, 310, 8, 70, 6, 6, 8, 15, 20, 18, 1, 2, 1),
    (14, '活动枪兵', 's_14.png|soldier_14_attack|soldier_14_defend', 1, 3, 3, 0, 1, 3, 1, 500, 8, 60, 10, 8, 8, 30, 20, 20, 2, 3, 1),
    (15, '活动骑兵', 's_15.png|soldier_15_attack|soldier_15_defend', 1, 5, 3, 0, 2, 3, 1, 480, 10, 65, 8, 8, 10, 25, 18, 15, 3, 1, 1),
    (16, '活动弓兵', 's_16.png|soldier_16_attack|soldier_16_defend', 1, 3, 3, 0, 3, 3, 2, 400, 9, 72, 6, 6, 9, 18, 22, 20, 1, 2, 1),
    (21, '蛮兵', 's_21.png|soldier_21_attack|soldier_21_defend',  1, 3, 1, 0,    1, 1, 1, 320, 5, 42, 8, 5, 5, 20, 10, 10, 2, 3, 2);

CREATE TABLE soldier_type (id INTEGER PRIMARY KEY, name TEXT);
INSERT INTO soldier_type VALUES (1, '步兵'), (2, '骑兵'), (3, '弓兵');

-- Science id = (soldier type - 1) * 100 + level.
-- s_id: the soldier whose science it is (a quest target names its type through it).
-- expend: the resources a level costs ("resource:amount" joined by '|'); add_value and all_value: what the
-- level adds and what all levels up to it give ("effect:value" joined by '|'); need_officer: the officer
-- rank the level needs. Level 3 of the first type has more effects and costs than the screen shows.
CREATE TABLE soldier_science_attri (
    id INTEGER PRIMARY KEY, name TEXT, lv INTEGER, soldier_type INTEGER, s_id INTEGER, expend TEXT,
    add_value TEXT, all_value TEXT, need_officer INTEGER
);
INSERT INTO soldier_science_attri VALUES
    (1, '步兵科技一级', 1, 1, 1, '5001:1000|5002:100', '1:10|2:5', '1:10|2:5', 1),
    (2, '步兵科技二级', 2, 1, 1, '5001:2000|5002:200', '1:10|2:5', '1:20|2:10', 1),
    (3, '步兵科技三级', 3, 1, 1, '5001:4000|5002:400|5003:1|5004:1|5005:1|5006:1|5007:1',
        '1:10|2:5|3:50|4:1', '1:30|2:15|3:50|4:1', 5),
    (101, '骑兵科技一级', 1, 2, 2, '5001:1000', '1:12', '1:12', 1),
    (102, '骑兵科技二级', 2, 2, 2, '5001:2000', '1:12', '1:24', 3),
    (103, '骑兵科技三级', 3, 2, 2, '5001:4000', '1:12', '1:36', 5),
    (201, '弓兵科技一级', 1, 3, 3, '5001:1000', '1:8|3:20', '1:8|3:20', 1),
    (202, '弓兵科技二级', 2, 3, 3, '5001:2000', '1:8|3:20', '1:16|3:40', 2),
    (203, '弓兵科技三级', 3, 3, 3, '5001:4000', '1:8|3:20', '1:24|3:60', 4);

-- Soul id = (soldier type - 1) * 7 + index + 1: seven souls per soldier type.
CREATE TABLE soldier_soul (
    id INTEGER PRIMARY KEY, name TEXT, pic TEXT, max_lv INTEGER, effect TEXT, soldier_type INTEGER
);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 21)
INSERT INTO soldier_soul
SELECT i,
       substr('步骑弓', (i - 1) / 7 + 1, 1) || substr('攻防血暴挡韧破', (i - 1) % 7 + 1, 1) || '魂',
       'soul_' || i || '.png', 30, ((i - 1) % 7 + 1) || ':10', (i - 1) / 7 + 1
FROM n;

-- Quality steps of each soul (up_id): quality reached from level up_max_lv on; get_s_id is the
-- campaign chapter and stage where the step's material drops, joined by '|'.
CREATE TABLE soldier_soul_prop (
    id INTEGER PRIMARY KEY, up_id INTEGER, quality INTEGER, up_max_lv INTEGER, get_s_id TEXT,
    name TEXT, pic TEXT
);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 63)
INSERT INTO soldier_soul_prop
SELECT i, (i - 1) / 3 + 1, (i - 1) % 3 + 1, ((i - 1) % 3) * 10,
       substr('112', (i - 1) % 3 + 1, 1) || '|' || substr('101103201', ((i - 1) % 3) * 3 + 1, 3),
       (SELECT name FROM soldier_soul WHERE id = (i - 1) / 3 + 1) || substr('一二三', (i - 1) % 3 + 1, 1) || '阶',
       'soul_' || ((i - 1) / 3 + 1) || '.png'
FROM n;

CREATE TABLE npc_soldier (id INTEGER PRIMARY KEY, name TEXT, pic TEXT, size INTEGER, mobility INTEGER);
-- pic part 0 names the defend animation "soldier_animation_<part>_defend".
INSERT INTO npc_soldier VALUES (1, '黄巾兵', 'hj1', 1, 3), (2, '蛮族兵', 'mz1', 1, 4);

-- Skill ids fit one byte. pic: icon | second picture.
CREATE TABLE skill (
    id INTEGER PRIMARY KEY, name TEXT, pic TEXT, introduce TEXT, need_anger INTEGER,
    use_point INTEGER, type INTEGER, is_replace INTEGER, need_prestige INTEGER, learn_lv INTEGER
);
INSERT INTO skill VALUES
    (1, '突击', 'skill_1.png|skill_1_b.png', '对单体造成150%伤害', 50, 1, 1, 0, 0, 1),
    (2, '横扫', 'skill_2.png|skill_2_b.png', '对一排敌人造成100%伤害', 80, 2, 2, 0, 200, 10),
    (3, '鼓舞', 'skill_3.png|skill_3_b.png', '提升全军攻击10%', 100, 2, 3, 1, 500, 20),
    (4, '火计', 'skill_4.png|skill_4_b.png', '对全体敌人造成60%伤害', 120, 3, 2, 0, 1000, 30);

-- The cost of raising a skill to a level; skill 3 has a first level only.
CREATE TABLE skill_up (id INTEGER PRIMARY KEY, s_id INTEGER, lv INTEGER, need_coin INTEGER, need_skill_point INTEGER);
INSERT INTO skill_up VALUES
    (1, 1, 1, 100, 1), (2, 1, 2, 500, 1), (3, 1, 3, 2000, 2),
    (4, 2, 1, 300, 1), (5, 2, 2, 900, 2), (6, 3, 1, 800, 2),
    (7, 4, 1, 1000, 2), (8, 4, 2, 3000, 3);

CREATE TABLE skill_effect (id INTEGER PRIMARY KEY, pic TEXT, zorder INTEGER, pos INTEGER);
INSERT INTO skill_effect VALUES (1, 'buff_atk', 1, 0), (2, 'buff_def', 1, 0), (3, 'buff_fire', 2, 1);

-- type: '|'-separated kinds; e_value: effects "effect id:value" joined by '|'.
CREATE TABLE tactical (
    id INTEGER PRIMARY KEY, name TEXT, type TEXT, e_value TEXT, pic TEXT, quality INTEGER,
    lv INTEGER, max_lv INTEGER, exp INTEGER, intro TEXT, sell_coin INTEGER, is_swap INTEGER,
    need_officer INTEGER, need_prop INTEGER
);
INSERT INTO tactical VALUES
    (1, '经验魂', '0',   '0',        'tac_exp|tac_exp_big',   1, 1, 1,  100, '吞噬后获得经验', 50,  0, 1, 0),
    (2, '猛攻',   '1',   '1:20',     'tac_atk|tac_atk_big',   2, 1, 10, 50,  '攻击提升',       100, 1, 1, 0),
    (3, '坚守',   '2',   '2:20',     'tac_def|tac_def_big',   3, 1, 10, 80,  '防御提升',       200, 1, 2, 0),
    (4, '龙魂',   '1|3', '1:30|3:300', 'tac_dragon|tac_dragon_big', 5, 1, 10, 200, '攻击与生命提升', 500, 1, 3, 3003);

CREATE TABLE tactical_lv (id INTEGER PRIMARY KEY, quality INTEGER, lv INTEGER, up_need_exp INTEGER);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49)
INSERT INTO tactical_lv SELECT i + 1, i / 10 + 1, i % 10 + 1, (i % 10 + 1) * 100 * (i / 10 + 1) FROM n;

-- expend: ':'-separated costs of one draw; the third is its gold.
CREATE TABLE tactical_study (id INTEGER PRIMARY KEY, type INTEGER, quality INTEGER, expend TEXT);
INSERT INTO tactical_study VALUES (1, 1, 1, '1000:0:0'), (2, 1, 2, '3000:0:0'), (3, 2, 3, '0:0:20'), (4, 2, 5, '0:0:300');

CREATE TABLE beauty (
    id INTEGER PRIMARY KEY, name TEXT, pre_beauty TEXT, vip_lv INTEGER, max_lv INTEGER,
    item_id INTEGER, pic TEXT
);
-- pre_beauty: "consort:impression level" that must be reached first, or 0 for none.
INSERT INTO beauty VALUES
    (1, '貂蝉', '0', 0, 10, 0, 'beauty_1.png'), (2, '小乔', '1:2', 0, 10, 0, 'beauty_2.png'),
    (3, '大乔', '2:2', 1, 10, 0, 'beauty_3.png'), (4, '甄姬', '0', 3, 10, 3003, 'beauty_4.png');

CREATE TABLE beauty_impression (id INTEGER PRIMARY KEY, bid INTEGER, imp_lv INTEGER, need_imp INTEGER, buff TEXT);
INSERT INTO beauty_impression VALUES
    (1, 1, 1, 100, '1:5'), (2, 1, 2, 300, '1:10|2:3'), (3, 2, 1, 100, '2:5'), (4, 2, 2, 300, '2:10|x|3:1');
