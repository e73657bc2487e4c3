-- Union levels, effects, union VIP levels and the props of union donations.
CREATE TABLE union_lv_list (lv INTEGER PRIMARY KEY, need_exp INTEGER, member_num INTEGER, add_buff TEXT);
-- add_buff: "effect:value" groups joined by '|'; level 1 has none. Higher levels repeat the pairs
-- they keep and raise some; level 5 carries ragged groups the reader skips.
INSERT INTO union_lv_list VALUES
    (1, 0, 20, NULL), (2, 1000, 25, '1:2'), (3, 5000, 30, '1:2|1:2|2:2'), (4, 20000, 35, '1:4|2:2|3:3'),
    (5, 50000, 40, '1:4|2:4|3:3|4:1|3:||a:b|5');

CREATE TABLE union_effect (id INTEGER PRIMARY KEY, name TEXT, "desc" TEXT, pic TEXT, e_id INTEGER);
INSERT INTO union_effect VALUES
    (1, '军团攻击', '成员攻击提升', 'union_e_1.png', 1),
    (2, '军团防御', '成员防御提升', 'union_e_2.png', 2),
    (3, '军团生命', '成员生命提升', 'union_e_3.png', 3),
    (4, '军团采集', '成员采集提升', 'union_e_4.png', 4);

CREATE TABLE union_vip_list (lv INTEGER PRIMARY KEY, pic TEXT, need_exp INTEGER, get_info TEXT, add_mem INTEGER);
-- get_info: "item id:type:count" groups joined by '|', or 0 for none.
INSERT INTO union_vip_list VALUES
    (0, 'union_vip_0.png', 0, '0', 0), (1, 'union_vip_1.png', 500, '5002:1:100|5001:1:1000', 2),
    (2, 'union_vip_2.png', 2000, '5002:1:200|3001:3:1|5002:1:0', 4),
    (3, 'union_vip_3.png', 5000, '5001:1:100', 6);

INSERT INTO config (name, value) VALUES ('union_up_vip_need_officer', '2');

CREATE TABLE union_vip_prop (
    id INTEGER PRIMARY KEY, need_vip_lv INTEGER, need_gold INTEGER, add_prestige INTEGER, add_exp INTEGER
);
INSERT INTO union_vip_prop VALUES (1, 0, 10, 5, 10), (2, 1, 50, 30, 60), (3, 2, 100, 70, 150);
