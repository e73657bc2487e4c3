-- The event and reward windows' sheets: the sign-in rewards per day and VIP level (reward "0" or up to
-- two items "id:type:count" joined by '|'), the daily errands and the daily activity chests (reward
-- items "type:id:count" joined by '|'), and their configuration keys.
CREATE TABLE sign_in_gift_bag (
    id INTEGER PRIMARY KEY, day INTEGER, vip_lv INTEGER, coefficient REAL, reward TEXT
);
INSERT INTO sign_in_gift_bag (day, vip_lv, coefficient, reward) VALUES
    (1, 1, 0.1, '0'), (2, 1, 0.1, '3001:3:1'), (3, 1, 0.2, '0'), (4, 1, 0.2, '3002:3:2'),
    (5, 1, 0.7, '3001:3:1|3002:3:1'), (6, 1, 0.3, '0'), (7, 1, 0.3, '3003:3:1'), (8, 1, 0.3, '0'),
    (9, 1, 0.4, '0'), (10, 1, 0.5, '3001:3:2|5001:1:500|3002:3:1'), (11, 1, 0.4, '0'), (12, 1, 0.4, '0'),
    (13, 1, 0.4, '0'), (14, 1, 0.4, '0'), (15, 1, 0.6, '3004:3:1'), (16, 1, 0.5, '0'), (17, 1, 0.5, '0'),
    (18, 1, 0.5, '0'), (19, 1, 0.5, '0'), (20, 1, 0.8, '3003:3:1'), (21, 1, 0.6, '0'), (22, 1, 0.6, '0'),
    (23, 1, 0.6, '0'), (24, 1, 0.6, '0'), (25, 1, 0.9, '3003:3:2'), (26, 1, NULL, '0'), (27, 1, 1.0, '3004:3:2'),
    (28, 1, 2.0, '3003:3:2|3004:3:2|3001:3:5'),
    (1, 2, 0.2, '3001:3:2'), (2, 2, 0.2, '3001:3:2'), (3, 2, 0.3, '0'), (4, 2, 0.3, '3002:3:3'),
    (5, 2, 1.0, '3001:3:2|3002:3:2'), (6, 2, 0.4, '0'), (7, 2, 0.4, '3003:3:1'), (8, 2, 0.4, '0'),
    (9, 2, 0.5, '0'), (10, 2, 0.6, '3001:3:3'), (11, 2, 0.5, '0'), (12, 2, 0.5, '0'), (13, 2, 0.5, '0'),
    (14, 2, 0.5, '0'), (15, 2, 0.8, '3004:3:1'), (16, 2, 0.6, '0'), (17, 2, 0.6, '0'), (18, 2, 0.6, '0'),
    (19, 2, 0.6, '0'), (20, 2, 1.0, '3003:3:1'), (21, 2, 0.7, '0'), (22, 2, 0.7, '0'), (23, 2, 0.7, '0'),
    (24, 2, 0.7, '0'), (25, 2, 1.1, '3003:3:2'), (26, 2, 0.8, '0'), (27, 2, 1.2, '3004:3:2'),
    (28, 2, 3.0, '3003:3:3|3004:3:3');

CREATE TABLE everyday_errand (id INTEGER PRIMARY KEY, name TEXT, max_num INTEGER, add_activity INTEGER, func INTEGER);
INSERT INTO everyday_errand VALUES
    (1, '攻打关卡', 5, 5, 3), (2, '强化装备', 3, 10, 11), (3, '招募名将', 2, 10, 7), (4, '元宝换铜钱', 1, 5, 17);

CREATE TABLE everyday_reward (id INTEGER PRIMARY KEY, activity INTEGER, reward TEXT, need_lv INTEGER, vip_lv INTEGER);
INSERT INTO everyday_reward VALUES
    (1, 10, '1:5001:1000', 1, 0), (2, 20, '3:3001:1', 1, 0), (3, 30, '1:5001:2000|3:3002:1', 1, 0),
    (4, 40, '1:5001:3000', 1, 0), (5, 50, '3:3001:2', 1, 0), (6, 60, '1:5001:4000|13:0:50', 1, 0);

INSERT INTO config (name, value) VALUES
    ('gift_code', '1');

-- A gift bag (func 3) whose contents the event-reward tiers show.
INSERT INTO prop_list VALUES
    (3101, '活动礼包', 'prop_3101.png', '内含多种奖励', 1, 3, '1:5001:5000|3:3001:2|3:3002:1', 0, 0, 1, 1, 3, 0, 1, 0, 0, 0, '0');
