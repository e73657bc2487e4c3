-- Tribute ship types of the players and of the NPCs; time is minutes at sea. Type 5 is the dragon
-- ship a player may call; type 6 never sails. NPC ids run from 8001 (their colour is id mod 8000).
-- An NPC reward is "coin|prestige"; the text NULL stands for none.
CREATE TABLE ship (
    id INTEGER PRIMARY KEY, name TEXT, get_coin INTEGER, time INTEGER, get_prestige INTEGER, is_rob INTEGER
);
INSERT INTO ship VALUES
    (1, '小舟', 5000, 2, 10, 1), (2, '商船', 10000, 60, 20, 1),
    (3, '楼船', 20000, 90, 40, 1), (4, '龙舟', 40000, 120, 80, 0),
    (5, '御龙舟', 1234, 150, 55, 0), (6, '搁浅船', 100, 0, 1, 1);

CREATE TABLE npc_ship (
    id INTEGER PRIMARY KEY, name TEXT, war_score INTEGER, rob_num INTEGER, time INTEGER, reward TEXT
);
INSERT INTO npc_ship VALUES
    (8001, '海盗船', 800, 3, 30, '8000|20'), (8002, '官府粮船', 1500, 5, 60, '15000|40'),
    (8003, '空船', 100, 1, 15, 'NULL');
