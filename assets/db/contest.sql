-- The union contest's reward tables (a result reward's info is "type:id:num" items joined by "|")
-- and its entry rule: the union level needed to sign up.
CREATE TABLE best_union_bet_reward (id INTEGER PRIMARY KEY, "desc" TEXT);
INSERT INTO best_union_bet_reward VALUES
    (1, '支持冠军军团：铜币×50000'),
    (2, '支持亚军军团：铜币×20000'),
    (3, '支持四强军团：铜币×10000');

CREATE TABLE best_union_result_reward (id INTEGER PRIMARY KEY, "desc" TEXT, info TEXT);
INSERT INTO best_union_result_reward VALUES
    (1, '冠军', '1:5001:100000|3:4003:5'),
    (2, '亚军', '1:5001:50000|3:4003:2'),
    (3, '四强', '1:5001:20000'),
    (4, '八强', '1:5001:100|3:4003:2');

INSERT INTO config (name, value) VALUES
    ('join_best_union_need_union_lv', '3');
