-- The player's static sheets: VIP levels, officer ranks, village levels, prestige thresholds, the
-- random-name parts and the online gift bags.
CREATE TABLE vip_info (
    lv INTEGER PRIMARY KEY, name TEXT, "desc" TEXT, need_money INTEGER,
    add_build_queue INTEGER, buy_coin INTEGER, buy_action INTEGER, gold_study INTEGER,
    buy_elite INTEGER, train_pos INTEGER, train_lv INTEGER, gold_train INTEGER,
    coin_train INTEGER, train_time INTEGER, build_out INTEGER, lot_reset INTEGER,
    buy_star_rate INTEGER, general_gold_buy_attri INTEGER, friends INTEGER, blacklist INTEGER,
    buy_sports INTEGER, max_people_use INTEGER, union_add_vip INTEGER, buy_forage INTEGER,
    props_grid INTEGER, buy_invade INTEGER, batch_buy_coin INTEGER
);
INSERT INTO vip_info VALUES
    (0, 'VIP0', '普通玩家', 0,     0, 5,  2, 0, 1, 2, 0, 0, 1, 8,  1, 0, 0,  0, 20, 10, 2, 0, 0, 1, 0,  1, 0),
    (1, 'VIP1', '累计充值10元宝', 10,   1, 10, 4, 1, 2, 3, 1, 1, 1, 8,  1, 0, 5,  0, 30, 15, 3, 1, 1, 2, 5,  2, 0),
    (2, 'VIP2', '累计充值100元宝', 100,  1, 15, 6, 1, 3, 3, 2, 1, 1, 12, 1, 1, 10, 0, 40, 20, 4, 2, 2, 3, 10, 3, 1),
    (3, 'VIP3', '累计充值500元宝', 500,  2, 20, 8, 2, 4, 4, 3, 1, 1, 12, 2, 1, 15, 1, 50, 25, 5, 3, 3, 4, 15, 4, 1),
    (4, 'VIP4', '累计充值2000元宝', 2000, 2, 30, 10, 2, 5, 4, 4, 1, 1, 24, 2, 1, 20, 1, 60, 30, 6, 4, 4, 5, 20, 5, 1);

CREATE TABLE officer (
    lv INTEGER PRIMARY KEY, name TEXT, soldier_science_lv INTEGER, equipment_enhanced_lv INTEGER,
    need_boom INTEGER, open_chapter TEXT, wage TEXT
);
-- wage: two items "type:id:amount" joined by '|': the coin wage first, then the prestige wage.
INSERT INTO officer VALUES
    (1, '布衣', 1, 10, 0,     '1',     '1:5001:500|13:0:10'),
    (2, '亭长', 2, 20, 500,   '1,2',   '1:5001:1000|13:0:20'),
    (3, '县尉', 3, 30, 2000,  '1,2,3', '1:5001:2000|13:0:40'),
    (4, '县令', 4, 40, 6000,  '1,2,3', '1:5001:4000|13:0:80'),
    (5, '太守', 5, 50, 15000, '0',     '1:5001:8000|13:0:160');

CREATE TABLE village_lv_list (
    id INTEGER PRIMARY KEY, lv INTEGER, name TEXT, need TEXT, need_officer INTEGER,
    max_g_num INTEGER, gold_to_coin INTEGER, gold_to_boom INTEGER
);
INSERT INTO village_lv_list VALUES
    (1, 1, '村落', '0',           1, 3, 100, 1),
    (2, 2, '乡镇', '5001:2000',   2, 4, 150, 2),
    (3, 3, '县城', '5001:8000',   3, 5, 200, 3),
    (4, 4, '郡城', '5001:20000',  4, 6, 250, 4);

CREATE TABLE prestige (id INTEGER PRIMARY KEY, prestige INTEGER);
INSERT INTO prestige VALUES (1, 0), (2, 100), (3, 500), (4, 2000), (5, 8000);

-- Random names: ids 1-391 hold family names, ids 393-3784 given names (392 is never drawn).
CREATE TABLE name_wareroom (id INTEGER PRIMARY KEY, content TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3784)
INSERT INTO name_wareroom (id, content)
SELECT i, CASE
    WHEN i <= 391 THEN substr('赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦许何吕张孔曹严华金魏陶姜', (i - 1) % 30 + 1, 1)
    WHEN i = 392 THEN ''
    ELSE substr('子文德明仲元伯公孝玄云翼超飞忠义', (i - 393) % 16 + 1, 1) ||
         substr('龙虎安远达宁康平清和', (i - 393) / 16 % 10 + 1, 1)
END FROM n;

CREATE TABLE online_gift_bag (id INTEGER PRIMARY KEY, name TEXT, time INTEGER, reward TEXT);
INSERT INTO online_gift_bag VALUES
    (1, '铜钱x1000,粮食x200', 300,  '1:5001:1000|1:5003:200'),
    (2, '铜钱x2000,行军令x1', 600,  '1:5001:2000|3:3001:1'),
    (3, '元宝x5,铜钱x3000',   1200, '1:5002:5|1:5001:3000'),
    (4, '元宝x10,强化石x2',   1800, '1:5002:10|3:3002:2');
