-- Tribute ship types of the players and of the NPCs. An NPC reward is "coin|prestige"; the text
-- NULL stands for none.
CREATE TABLE ship (
    id INTEGER PRIMARY KEY, name TEXT, get_coin INTEGER, time INTEGER, get_prestige INTEGER, is_rob INTEGER
);
INSERT INTO ship VALUES
    (1, '小舟', 5000, 1800, 10, 1), (2, '商船', 10000, 3600, 20, 1),
    (3, '楼船', 20000, 5400, 40, 1), (4, '龙舟', 40000, 7200, 80, 0);

CREATE TABLE npc_ship (
    id INTEGER PRIMARY KEY, name TEXT, war_score INTEGER, rob_num INTEGER, time INTEGER, reward TEXT
);
INSERT INTO npc_ship VALUES
    (1, '海盗船', 800, 3, 1800, '8000|20'), (2, '官府粮船', 1500, 5, 3600, '15000|40'),
    (3, '空船', 100, 1, 900, 'NULL');
