-- Campaign chapters and stages (type 0 normal, 1 elite), stage dialogues, the barbarian invasion
-- stages and the team campaign. Rewards are "type:id:amount" items joined by '|'.
CREATE TABLE chapter_list (id INTEGER PRIMARY KEY, name TEXT, pic TEXT, difficulty INTEGER, era INTEGER);
INSERT INTO chapter_list VALUES
    (1, '黄巾之乱', 'chapter_1.png|chapter_title_1.png', 1, 1),
    (2, '讨伐董卓', 'chapter_2.png|chapter_title_2.png', 1, 2),
    (3, '群雄割据', 'chapter_3.png|chapter_title_3.png', 2, 2);

CREATE TABLE stage_list (
    id INTEGER PRIMARY KEY, c_id INTEGER, name TEXT, bg_id INTEGER, "desc" TEXT,
    war_score INTEGER, need_s_id INTEGER, free_num INTEGER, reward TEXT, type INTEGER
);
INSERT INTO stage_list VALUES
    (101, 1, '涿郡', 1, '黄巾贼侵扰涿郡', 100, 0, 0, '1:5001:500|13:0:10', 0),
    (102, 1, '广宗', 1, '追击张角', 200, 101, 0, '1:5001:800|3:3001:1', 0),
    (103, 1, '曲阳', 2, '平定黄巾', 300, 102, 0, '1:5001:1000|2:101:1', 0),
    (201, 2, '汜水关', 2, '温酒斩华雄', 500, 103, 0, '1:5001:1500|13:0:20', 0),
    (202, 2, '虎牢关', 3, '三英战吕布', 800, 201, 0, '1:5001:2000|2:201:1', 0),
    (301, 3, '徐州', 3, '争夺徐州', 1200, 202, 0, '1:5001:3000', 0),
    (302, 3, '下邳', 3, '水淹下邳', 1300, 9302, 0, 'NULL', 0),
    (303, 3, '小沛', 3, '驻守小沛', 1400, 9303, 0, '0:5|301:1', 0),
    (304, 3, '许昌', 3, '尚未上图的关卡', 1500, 9304, 0, '1:5001:100', 0),
    (305, 3, '寿春', 3, '位置缺少纵坐标', 1600, 9305, 0, '', 0),
    -- Elite stages (type 1) name their rewards by reward_list id; 42 is a row of an unknown type.
    (1101, 1, '涿郡·精英', 1, '精英黄巾贼', 400, 103, 3, '30|31', 1),
    (1102, 1, '广宗·精英', 1, '精英张角', 600, 1101, 3, '30|13', 1),
    (1201, 2, '虎牢关·精英', 3, '精英吕布', 1500, 202, 3, '31', 1),
    (1203, 2, '汜水关·精英', 2, '精英华雄', 1600, 1201, 3, '30|42', 1),
    (1205, 2, '洛阳·精英', 3, '精英董卓', 1800, 1203, 3, '30|31|13', 1);

CREATE TABLE stage_talk (
    id INTEGER PRIMARY KEY, s_id INTEGER, sort INTEGER, talker TEXT, pic TEXT, content TEXT, pos INTEGER
);
INSERT INTO stage_talk VALUES
    (1, 101, 2, '关羽', 'g_1_head.png', '贼众势大，当小心应对。', 1),
    (2, 101, 1, '刘备', 'npc_liubei.png', '黄巾贼寇扰乱百姓，随我出战！', 0),
    (3, 101, 3, '张飞', 'g_2_head.png', '俺来打头阵！', 0),
    (4, 202, 1, '吕布', 'npc_lvbu.png', '谁敢与我一战？', 1);

CREATE TABLE invade_stage_list (
    id INTEGER PRIMARY KEY, name TEXT, war_score INTEGER, exp INTEGER, reward TEXT, need_id INTEGER
);
INSERT INTO invade_stage_list VALUES
    (1, '蛮族先锋', 300, 100, '1:5001:1000|3:3001:1', 0),
    (2, '蛮族主力', 800, 300, '1:5001:3000|3:3002:2', 1),
    (3, '蛮王亲征', 1500, 600, '', 2);
-- The invasion's waves: wave n is row 1000 + n, opened by the one before (1000: none passed yet).
-- Rewards are reward_list ids joined by '|'.
INSERT INTO invade_stage_list VALUES
    (1001, '蛮族第1波', 300, 50, '30|31', 1000),
    (1002, '蛮族第2波', 400, 100, '30', 1001),
    (1003, '蛮族第3波', 500, 150, '', 1002),
    (1004, '蛮族第4波', 600, 200, '30|31', 1003),
    (1005, '蛮族第5波', 700, 250, '30', 1004),
    (1006, '蛮族第6波', 800, 300, '', 1005),
    (1007, '蛮族第7波', 900, 350, '30|31', 1006),
    (1008, '蛮族第8波', 1000, 400, '30', 1007),
    (1009, '蛮族第9波', 1100, 450, '', 1008),
    (1010, '蛮族第10波', 1200, 500, '30|31', 1009),
    (1011, '蛮族第11波', 1300, 550, '30', 1010),
    (1012, '蛮族第12波', 1400, 600, '', 1011),
    (1013, '蛮族第13波', 1500, 650, '30|31', 1012),
    (1014, '蛮族第14波', 1600, 700, '30', 1013),
    (1015, '蛮族第15波', 1700, 750, '', 1014),
    (1016, '蛮族第16波', 1800, 800, '30|31', 1015),
    (1017, '蛮族第17波', 1900, 850, '30', 1016),
    (1018, '蛮族第18波', 2000, 900, '', 1017),
    (1019, '蛮族第19波', 2100, 950, '30|31', 1018),
    (1020, '蛮族第20波', 2200, 1000, '30', 1019),
    (1021, '蛮族第21波', 2300, 1050, '', 1020),
    (1022, '蛮族第22波', 2400, 1100, '30|31', 1021),
    (1023, '蛮族第23波', 2500, 1150, '30', 1022),
    (1024, '蛮族第24波', 2600, 1200, '', 1023),
    (1025, '蛮族第25波', 2700, 1250, '30|31', 1024),
    (1026, '蛮族第26波', 2800, 1300, '30', 1025),
    (1027, '蛮族第27波', 2900, 1350, '', 1026),
    (1028, '蛮族第28波', 3000, 1400, '30|31', 1027),
    (1029, '蛮族第29波', 3100, 1450, '30', 1028),
    (1030, '蛮族第30波', 3200, 1500, '', 1029);

-- The invasion's ranking reward by the top wave's band of ten waves: vip_lv 0 is the base part, 1 to 15
-- the extra part of that VIP level. info: "type:id:count" items joined by '|'. The first band's VIP 2
-- row has a short item ("3:3002") and a word in place of a count, both left out by the reader.
CREATE TABLE invade_reward (
    id INTEGER PRIMARY KEY, start INTEGER, "end" INTEGER, vip_lv INTEGER, info TEXT
);
INSERT INTO invade_reward VALUES
    (1, 1001, 1010, 0, '1:5001:2000|13:1:20'),
    (2, 1011, 1020, 0, '1:5001:5000|13:1:50|3:3002:1'),
    (3, 1021, 1030, 0, '1:5001:9000|13:1:90|3:3002:2'),
    (4, 1001, 1010, 1, '3:3001:1'),
    (5, 1001, 1010, 2, '3:3001:2|3:3002|3:3003:many'),
    (6, 1001, 1010, 3, '3:3001:3|3:3003:1'),
    (7, 1011, 1020, 1, '3:3001:2'),
    (8, 1011, 1020, 2, '3:3001:3|3:3003:1'),
    (9, 1021, 1030, 1, '3:3004:1');

CREATE TABLE team_stage (
    id INTEGER PRIMARY KEY, c_id INTEGER, name TEXT, "desc" TEXT, pic TEXT, war_score INTEGER,
    exp INTEGER, skill_point INTEGER, reward TEXT, need_s_id INTEGER
);
-- pic: four pictures; the fourth is listed first (stage 4 lists only three, so it shows none).
INSERT INTO team_stage VALUES
    (1, 1, '黄巾营寨', '组队攻打黄巾营寨', 'team_1_4.png|team_1_1.png|team_1_2.png|team_1_3.png', 600, 200, 5, '1:5001:2000|3:3002:1', 0),
    (2, 1, '黄巾粮仓', '烧毁黄巾粮仓', 'team_2_4.png|team_2_1.png|team_2_2.png|team_2_3.png', 900, 300, 8, '1:5001:3000', 1),
    (3, 2, '洛阳城外', '击退西凉军', 'team_3_4.png|team_3_1.png|team_3_2.png|team_3_3.png', 1500, 500, 12, '3:3003:1', 2),
    (4, 2, '虎牢关', '三英战吕布', 'team_4_4.png|team_4_1.png|team_4_2.png', 2000, 800, 15, '1:5001:5000', 3);

-- The enemy corps of the campaign stages (the stage tip's formation page): general and soldiers of
-- the NPC sheets, the soldier count, the slot 1-3 and three skills (0 for none). Stage 301 has none.
CREATE TABLE stage_corps (
    id INTEGER PRIMARY KEY, stage_id INTEGER, g_id INTEGER, s_id INTEGER, s_num INTEGER, pos INTEGER,
    skill_1 INTEGER, skill_2 INTEGER, skill_3 INTEGER
);
INSERT INTO stage_corps VALUES
    (1, 101, 1, 1, 300, 1, 1, 0, 0),
    (2, 101, 1, 1, 200, 3, 0, 0, 0),
    (3, 102, 1, 1, 400, 1, 1, 2, 0),
    (4, 102, 2, 2, 400, 2, 3, 0, 0),
    (5, 102, 1, 1, 300, 3, 0, 0, 99),
    (6, 103, 2, 2, 600, 2, 1, 2, 3),
    (7, 201, 1, 1, 800, 1, 2, 0, 0),
    (8, 202, 2, 2, 900, 1, 3, 4, 0);

-- The formation page shows an NPC general's level and profession.
ALTER TABLE npc_general ADD COLUMN lv INTEGER DEFAULT 1;
ALTER TABLE npc_general ADD COLUMN profession INTEGER DEFAULT 1;
UPDATE npc_general SET lv = 5, profession = 1 WHERE id = 1;
UPDATE npc_general SET lv = 12, profession = 2 WHERE id = 2;

-- Reward rows the stage tips name ("type:id:spare:count"): a prop (3), a soldier soul (5) and
-- prestige (13); 41 has three parts only, 42 an unknown type, 43 a prop the sheet lacks.
INSERT INTO reward_list VALUES
    (30, '3:3001:0:2'),
    (31, '5:1:0:1'),
    (13, '13:1:0:20'),
    (41, '1:5001:100'),
    (42, '9:1:0:1'),
    (43, '3:99999:0:1');

-- Sweeping opens at VIP level 1 or officer rank 3 ("vip|officer").
INSERT INTO config (name, value) VALUES ('common_raids_need', '1|3');

-- Thirteen prestige rows of their own for a sweep that gains more rewards than it has lines.
INSERT INTO reward_list VALUES
    (60, '13:1:0:1'), (61, '13:1:0:1'), (62, '13:1:0:1'), (63, '13:1:0:1'), (64, '13:1:0:1'),
    (65, '13:1:0:1'), (66, '13:1:0:1'), (67, '13:1:0:1'), (68, '13:1:0:1'), (69, '13:1:0:1'),
    (70, '13:1:0:1'), (71, '13:1:0:1'), (72, '13:1:0:1');
