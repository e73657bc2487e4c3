-- The arena's day rewards by ladder rank (type 1; an end below the start has no upper bound; info is
-- "id:type:count" items joined by "|") and its limits: the free fights a day and the seconds a
-- challenge cools down.
CREATE TABLE sports_reward (id INTEGER PRIMARY KEY, start INTEGER, "end" INTEGER, info TEXT, type INTEGER);
INSERT INTO sports_reward VALUES
    (1, 1, 1, '5001:1:5000|3001:3:2', 1),
    (2, 2, 3, '5001:1:3000|3001:3:1', 1),
    (3, 4, 10, '5001:1:2000', 1),
    (4, 11, 100, '5001:1:1000', 1),
    (5, 101, 0, '5001:1:500', 1),
    (6, 1, 10, '5001:1:9999', 2);

INSERT INTO config (name, value) VALUES
    ('sport_can_war_num', '5'),
    ('sports_atk_time', '600');
