-- Resources, props, reward groups, effects and the equipment sheets. Resource 5001 is coin and
-- 5002 money (the paid currency); 5003-5005 are produced in the home city, 5101 is processed there.
CREATE TABLE resource (
    id INTEGER PRIMARY KEY, name TEXT, type INTEGER, lv INTEGER, pic TEXT, price INTEGER,
    sell_price INTEGER, need_lv INTEGER, need_science TEXT, need_res TEXT
);
INSERT INTO resource VALUES
    (5001, '铜钱', 1, 1, 'res_coin_s.png|res_coin.png',   0,  0, 1, '0', '0'),
    (5002, '元宝', 1, 1, 'res_gold_s.png|res_gold.png',   0,  0, 1, '0', '0'),
    (5003, '粮食', 2, 1, 'res_food_s.png|res_food.png',   2,  1, 1, '0', '0'),
    (5004, '木材', 2, 1, 'res_wood_s.png|res_wood.png',   2,  1, 1, '0', '0'),
    (5005, '石料', 2, 2, 'res_stone_s.png|res_stone.png', 3,  1, 3, '0', '0'),
    (5101, '木器', 3, 2, 'res_ware_s.png|res_ware.png',   10, 5, 5, '1', '5004:2|5005:1');

CREATE TABLE prop_list (
    id INTEGER PRIMARY KEY, name TEXT, pic TEXT, "desc" TEXT, type INTEGER, func INTEGER,
    effect_value TEXT, end_time INTEGER, end_time_type INTEGER, lv INTEGER, need_lv INTEGER,
    quality INTEGER, is_over INTEGER, over_max INTEGER, effective_time INTEGER, time_type INTEGER,
    price INTEGER, get_s_id TEXT
);
-- effect_value of a pack: items "type:id:amount" joined by '|' (Part of the top-up rewards).
INSERT INTO prop_list VALUES
    (2001, '新手礼包', 'prop_2001.png', '新手专属礼包', 1, 1, '1:5001:10000|3:3001:2|13:0:100', 0, 0, 1, 1, 2, 0, 1, 0, 0, 0, '0'),
    (2002, '首充礼包', 'prop_2002.png', '首次充值奖励', 1, 1, '1:5002:50|2:101:1|5:1:1',       0, 0, 1, 1, 3, 0, 1, 0, 0, 0, '0'),
    (3001, '行军令',   'prop_3001.png', '恢复5点行动力', 2, 2, '5',                         0, 0, 1, 1, 2, 1, 99, 0, 0, 20, '0'),
    (3002, '强化石',   'prop_3002.png', '强化装备所需材料', 3, 3, '0',                      0, 0, 1, 1, 2, 1, 99, 0, 0, 10, '1|102'),
    (3003, '招募令',   'prop_3003.png', '招募名将所需', 3, 4, '0',                          0, 0, 1, 10, 3, 1, 99, 0, 0, 50, '2|3'),
    (3004, '洗炼石',   'prop_3004.png', '重置装备附加属性', 3, 5, '0',                      0, 0, 1, 10, 3, 1, 99, 0, 0, 30, '9|901');

CREATE TABLE reward_list (id INTEGER PRIMARY KEY, info TEXT);
INSERT INTO reward_list VALUES
    (1, '1:5001:1000:0|3:3001:1:0'),
    (2, '1:5002:10:0|2:101:1:0');

CREATE TABLE effect (id INTEGER PRIMARY KEY, name TEXT, value_type INTEGER);
INSERT INTO effect VALUES
    (1, '攻击', 0), (2, '防御', 0), (3, '生命', 0), (4, '暴击', 1), (5, '格挡', 1), (6, '韧性', 1),
    (7, '命中', 2);

CREATE TABLE equipment (
    id INTEGER PRIMARY KEY, name TEXT, type INTEGER, intro TEXT, pic TEXT, quality INTEGER,
    enhanced_lv INTEGER, max_enhanced_lv INTEGER, star_lv TEXT, attack INTEGER, defense INTEGER,
    hp INTEGER, three INTEGER, attribute INTEGER, is_over INTEGER, over_max INTEGER, price INTEGER,
    is_buy INTEGER, skill_atk INTEGER, skill_dfd INTEGER, sell_price INTEGER
);
INSERT INTO equipment VALUES
    (101, '青铜剑', 6,  '普通的青铜长剑', 'equip_101.png', 1, 0, 20, '0',          30, 0, 0,   0,  1, 0, 1, 500,  1, 0, 0, 100),
    (102, '铁枪',   7,  '精铁打造的长枪', 'equip_102.png', 2, 0, 30, '1:10|2:20',  50, 0, 0,   0,  1, 0, 1, 1200, 1, 0, 0, 240),
    (201, '皮甲',   9,  '轻便的皮甲',     'equip_201.png', 1, 0, 20, '0',          0, 25, 0,   0,  2, 0, 1, 500,  1, 0, 0, 100),
    (301, '战靴',   10, '结实的战靴',     'equip_301.png', 1, 0, 20, '0',          0, 0, 200, 0,  3, 0, 1, 500,  1, 0, 0, 100),
    (401, '玉佩',   11, '温润的玉佩',     'equip_401.png', 2, 0, 30, '0',          0, 0, 0,   12, 4, 0, 1, 1500, 0, 0, 0, 300),
    (501, '兵书',   14, '记载兵法的古书', 'equip_501.png', 3, 0, 40, '0',          0, 0, 0,   0,  5, 0, 1, 3000, 0, 40, 0, 600),
    (103, '长弓',   8,  '射程很远的长弓', 'equip_103.png', 2, 0, 30, '1:10|3',     40, 0, 0,   0,  1, 0, 1, 1000, 1, 0, 0, 200),
    (402, '虎符',   12, '调兵的虎符',     'equip_402.png', 3, 0, 40, '0',          0, 0, 0,   20, 4, 0, 1, 2500, 0, 0, 0, 500),
    (601, '令旗',   15, '号令三军的令旗', 'equip_601.png', 4, 0, 60, '0',          10, 10, 10, 0, 6, 0, 1, 5000, 0, 0, 0, 1000),
    (602, '护符',   16, '抵御法术的护符', 'equip_602.png', 4, 0, 60, '0',          0, 0, 0,   0,  6, 0, 1, 5000, 0, 0, 35, 1000),
    -- The forging window's rows: every group and quality, nine purchasable (more than a shop page).
    (104, '短刀',   6,  '随身的短刀',     'equip_104.png', 1, 0, 20, '0',          25, 0, 0,   0,  1, 0, 1, 800,  1, 0, 0, 160),
    (105, '木弓',   7,  '轻巧的木弓',     'equip_105.png', 1, 0, 20, '0',          28, 0, 0,   0,  1, 0, 1, 900,  1, 0, 0, 180),
    (106, '方天戟', 8,  '神将的长戟',     'equip_106.png', 5, 0, 100, '0',         120, 0, 0,  0,  1, 0, 1, 9000, 0, 0, 0, 1800),
    (202, '锁子甲', 9,  '精铁锁子甲',     'equip_202.png', 4, 0, 60, '0',          0, 60, 0,   0,  2, 0, 1, 4000, 0, 0, 0, 800),
    (302, '铁盔',   10, '结实的铁盔',     'equip_302.png', 2, 0, 30, '0',          0, 0, 320, 0,  3, 0, 1, 700,  1, 0, 0, 140),
    (403, '兵书残卷', 13, '残缺的兵书',   'equip_403.png', 5, 0, 100, '0',         0, 0, 0,   40, 4, 0, 1, 8000, 0, 0, 0, 1600),
    (502, '赤兔',   14, '日行千里的宝马', 'equip_502.png', 3, 0, 40, '0',          0, 0, 0,   0,  5, 0, 1, 1500, 1, 60, 0, 300);

CREATE TABLE equipment_add_list (
    id INTEGER PRIMARY KEY, name TEXT, attribute INTEGER, quality INTEGER, min_value INTEGER,
    max_value INTEGER, rate INTEGER
);
INSERT INTO equipment_add_list VALUES
    (1, '攻击', 1, 1, 5, 20, 30), (2, '攻击', 1, 1, 10, 30, 20), (3, '防御', 2, 1, 5, 15, 30),
    (4, '生命', 3, 2, 50, 200, 20), (5, '暴击', 4, 2, 1, 5, 10), (6, '攻击', 1, 2, 8, 40, 10),
    (7, '韧性', 6, 3, 0, 0, 10), (8, '命中', 7, 2, 1, 10, 10);

CREATE TABLE equipment_enhanced_list (
    id INTEGER PRIMARY KEY, type INTEGER, lv INTEGER, need_officer INTEGER, expend TEXT,
    rate INTEGER, attack INTEGER, defense INTEGER, hp INTEGER, three INTEGER, skill_atk INTEGER,
    skill_dfd INTEGER
);
-- expend: "item:count:coin"; the third number is the coin cost of the step.
INSERT INTO equipment_enhanced_list VALUES
    (1, 6, 1, 1, '3002:1:200',  100, 3, 0, 0, 0, 0, 0),
    (2, 6, 2, 1, '3002:1:400',  90,  3, 0, 0, 0, 0, 0),
    (3, 9, 1, 1, '3002:1:200',  100, 0, 3, 0, 0, 0, 0),
    (4, 10, 1, 1, '0',          100, 0, 0, 20, 0, 0, 0),
    (5, 7, 1, 1, '3002:1',      100, 4, 0, 0, 0, 0, 0),
    (6, 7, 24, 1, '3002:1:4800', 60, 4, 0, 0, 0, 0, 0),
    (7, 7, 25, 1, '3002:1:5000', 60, 4, 0, 0, 0, 0, 0),
    (8, 9, 6, 1, '3002:1:1200',  90, 0, 3, 0, 0, 0, 0),
    (9, 9, 7, 1, '3002:1:1400',  90, 0, 3, 0, 0, 0, 0),
    (10, 15, 1, 1, '3002:1:200', 100, 2, 2, 2, 0, 0, 0);

CREATE TABLE equipment_reset_attribute (quality INTEGER PRIMARY KEY, expend TEXT);
-- No rows above quality 3: a piece of quality 4 pays what quality 3 pays.
INSERT INTO equipment_reset_attribute VALUES (1, '3:3004:1'), (2, '3:3004:2'), (3, '0');

CREATE TABLE equipment_up_star (
    id INTEGER PRIMARY KEY, type INTEGER, quality INTEGER, lv INTEGER, expend TEXT, rate INTEGER,
    attack INTEGER, defense INTEGER, hp INTEGER, three INTEGER, skill_atk INTEGER, skill_dfd INTEGER
);
INSERT INTO equipment_up_star VALUES
    (1, 6, 1, 1, '3:3002:2|1:5001:1000', 80, 5, 0, 0, 0, 0, 0),
    (2, 6, 1, 2, '3:3002:4|1:5001:2000', 60, 8, 0, 0, 0, 0, 0),
    (3, 9, 1, 1, '3:3002:2|1:5001:1000', 80, 0, 5, 0, 0, 0, 0),
    (4, 7, 2, 1, '3:3002:2', 80, 6, 0, 0, 0, 0, 0),
    (5, 7, 2, 2, '3:3002:3', 70, 8, 0, 0, 0, 0, 0),
    (6, 7, 2, 3, '3:3002:5', 60, 10, 0, 0, 0, 0, 0),
    (7, 7, 3, 1, '3:3002:4', 60, 12, 0, 0, 0, 0, 0),
    (8, 7, 3, 2, '0', 50, 15, 0, 0, 0, 0, 0),
    (9, 7, 4, 1, '3:3003:1', 40, 20, 0, 0, 0, 0, 0);

CREATE TABLE equipment_up_quality (
    e_id INTEGER PRIMARY KEY, expend TEXT, need_quality INTEGER, need_enhanced INTEGER,
    add_num INTEGER, attack INTEGER, defense INTEGER, hp INTEGER, three INTEGER, skill_atk INTEGER,
    skill_dfd INTEGER, c_e_id INTEGER
);
INSERT INTO equipment_up_quality VALUES
    (101, '3:3002:5|1:5001:5000', 1, 10, 1, 20, 0, 0, 0, 0, 0, 102),
    (201, '3:3002:5|1:5001', 1, 10, 1, 0, 20, 0, 0, 0, 0, 0),
    (102, '3:3002:5|1:5001:5000', 2, 20, 1, 30, 0, 0, 0, 0, 0, 106);
