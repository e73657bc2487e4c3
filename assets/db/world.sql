-- The national war: nine sample cities of three countries (type 1 is a capital; distance holds
-- "city:steps" items and around the neighbours, both joined by "|"), the NPC corps that defend them,
-- the medal rank bands (a worst rank of 0 closes no band), the war props and their effects, and the
-- named values the world map reads.
CREATE TABLE city (id INTEGER PRIMARY KEY, name TEXT, description TEXT, pic TEXT, country INTEGER,
                   type INTEGER, war_add INTEGER, bg_id INTEGER, hp INTEGER, distance TEXT, around TEXT);
INSERT INTO city VALUES
    (1, 'Wei Capital', 'The seat of Wei.', 'world_area_1.png', 1, 1, 20, 1, 3000, '2:1|4:1|5:2', '2:1|4:1'),
    (2, 'Northford', 'A river crossing.', 'world_area_2.png', 1, 2, 5, 1, 1200, '1:1|3:1|5:1', '1:1|3:1|5:1'),
    (3, 'Liang Capital', 'The seat of Liang.', 'world_area_3.png', 2, 1, 20, 2, 3000, '2:1|6:1', '2:1|6:1'),
    (4, 'Westmoor', 'Marsh and salt.', 'world_area_4.png', 1, 3, 5, 1, 1000, '1:1|7:1', '1:1|7:1'),
    (5, 'Middle Pass', 'The road between the three.', 'world_area_5.png', 0, 2, 10, 3, 1500,
        '2:1|6:1|8:1', '2:1|6:1|8:1'),
    (6, 'Beamtower', 'A watch over the east.', 'world_area_6.png', 2, 3, 5, 2, 1000, '3:1|5:1|9:1',
        '3:1|5:1|9:1'),
    (7, 'Southwall', 'Old walls by the sea.', 'world_area_7.png', 3, 3, 5, 3, 1000, '4:1|8:1', '4:1|8:1'),
    (8, 'Harbour', 'Ships and grain.', 'world_area_8.png', 3, 2, 5, 3, 1200, '5:1|7:1|9:1', '5:1|7:1|9:1'),
    (9, 'Wu Capital', 'The seat of Wu.', 'world_area_9.png', 3, 1, 20, 3, 3000, '', '6:1|8:1');

CREATE TABLE city_corps (id INTEGER PRIMARY KEY, name TEXT, "desc" TEXT, country INTEGER, war_score INTEGER,
                         officer INTEGER, prestige INTEGER, win_num INTEGER);
INSERT INTO city_corps VALUES
    (101, 'Border Guard', 'Holds the gates.', 0, 800, 3, 50, 0),
    (102, 'Capital Guard', 'The best of the garrison.', 1, 2400, 8, 120, 3);

CREATE TABLE medals (id INTEGER PRIMARY KEY, name TEXT, need_max_rank INTEGER, need_min_rank INTEGER,
                     reward TEXT, day_reward TEXT, over_rewar TEXT);
INSERT INTO medals VALUES
    (1, 'Gold Medal', 1, 1, '1:0:5000', '1:0:500', '1:0:20000|3:3001:2'),
    (2, 'Silver Medal', 2, 10, '1:0:3000', '1:0:300', '1:0:10000'),
    (3, 'Bronze Medal', 51, 0, '1:0:1000', '1:0:100', '1:0:5000'),
    (4, 'Iron Medal', 11, 30, '1:0:2000', '1:0:200', '1:0:8000|14:0:300'),
    (5, 'Copper Medal', 31, 50, '1:0:1500', '1:0:150', '1:0:6000|14:0:200|13:0:50|3:3001:1');

CREATE TABLE national_war_props (id INTEGER PRIMARY KEY, name TEXT, icon TEXT, description TEXT,
                                 target INTEGER, effect_value TEXT);
INSERT INTO national_war_props VALUES
    (1, 'War Drum', 'prop_drum.png', 'Your attacks gain strength.', 1, '1:10'),
    (2, 'Stone Wall', 'prop_wall.png', 'A city gains hit points.', 2, '2:500'),
    (3, 'Swift Banner', 'prop_banner.png', 'Your country marches faster.', 0, '3:20');

CREATE TABLE national_war_props_effect (id INTEGER PRIMARY KEY, icon TEXT, description TEXT, effect_id INTEGER);
INSERT INTO national_war_props_effect VALUES
    (1, 'buff_drum.png', 'Attack raised.', 1),
    (2, 'buff_wall.png', 'Walls raised.', 2);

INSERT INTO config (name, value) VALUES
    ('country_add_city_num_day', '2'),
    ('country_next_start_time', '24|8'),
    ('country_post_add_hp', '100'),
    ('get_city_hp', '5'),
    ('city_hp_interval_add_num', '50'),
    ('atk_around_get_medal', '10'),
    ('atk_not_around_get_medal', '5'),
    ('c_buy_action_num', '10'),
    ('props_refresh_cost', '20'),
    ('max_country_action_num', '30'),
    ('props_grid_price', '1:0|2:50|3:100|4:200'),
    ('city_type_add_medal_reward', '4:0.05|3:0.03|2:0.01'),
    ('refresh_feats_shop', '20'),
    ('country_max_war_num', '20'),
    ('country_task_add_feats', '10'),
    ('country_task_add_prestige', '10'),
    ('country_get_task_hour', '12'),
    ('country_over_task_hour', '22');
