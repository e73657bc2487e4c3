-- Main and officer quests. func: the feature ids that the quest unlocks, joined by '|' (0 none);
-- target, reward and opt_reward are the quest's goals and rewards as "kind:id:amount" items, '|'
-- between items; a target's kind is what the tutorial's steps wait for (7 a campaign stage).
CREATE TABLE main_errand (
    e_id INTEGER PRIMARY KEY, name TEXT, type INTEGER, "desc" TEXT, target TEXT, reward TEXT,
    opt_reward TEXT, func TEXT, need_lv INTEGER
);
INSERT INTO main_errand VALUES
    (1, '初入乱世', 1, '建造一座民居', '1:1001:1', '1:5001:500', '0', '12|13', 1),
    (2, '广积粮草', 1, '建造一块农田', '1:3001:1', '1:5001:800|1:5003:100|13:0:30|12:0:5', '0', '101', 1),
    (3, '招兵买马', 1, '招募一名将领', '4:1:1', '1:5001:1000', '13:0:20', '102|103', 2),
    (4, '初战告捷', 1, '攻克涿郡', '7:101:1|7:102:1', '1:5001:1500|3:3001:1', '0', '104|202001', 3),
    (5, '官职晋升', 1, '提升官职到亭长', '9:2:1', '1:5002:10', '0', '143001|203001', 5),
    (6, '招募义勇', 1, '训练一次士兵', '5:1:1', '1:5001:2000', '0', '114010', 6),
    (25, '连战连捷', 1, '连克三城', '7:101:1|7:102:1|7:103:1', '1:5001:3000', '0', '0', 8),
    (40, '同舟共济', 1, '参加一次组队战役', '11:1:1', '1:5001:5000', '0', '148001', 20),
    (1001, '每日巡查', 2, '收获一次农田', '3:3001:1', '1:5001:300', '0', '0', 1),
    (1002, '整顿军务', 2, '训练一次将领', '4:2:1', '13:0:10', '0', '0', 5);
