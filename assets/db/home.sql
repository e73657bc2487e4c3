-- The home city: building kinds (build_list; the city model adds 100000 to these ids), landform
-- kinds (surface), building levels (build_attribute) and what houses need (people_need).
-- build_list.type: 1 house, 3 production, 6 processing, 9 decoration, 11/12 other functional
-- buildings, 88 alternative of type 12, 99 road. pic: map picture | icon | drawing. size: the
-- footprint edge before the first comma. A kind whose intro is '0' stays out of the catalogue.
CREATE TABLE build_list (
    id INTEGER PRIMARY KEY, name TEXT, pic TEXT, intro TEXT, size TEXT, need_lv INTEGER, type INTEGER
);
INSERT INTO build_list VALUES
    (12001, '官府', 'build_12001.png|build_icon_12001.png|drawing_12001.jpg', '城池的中心，等级随主公等级提升', '3,3', 1, 12),
    (1001, '民居', 'build_list_1001_0.png|build_icon_1001.png|drawing_1001.jpg', '提供人口', '2,2', 1, 1),
    (3001, '农田', 'build_3001_0.png|build_icon_3001.png|drawing_3001.jpg', '生产粮食', '2,2', 1, 3),
    (3004, '伐木场', 'build_3004_0.png|build_icon_3004.png|drawing_3004.jpg', '生产木材', '2,2', 2, 3),
    (3007, '采石场', 'build_3007_0.png|build_icon_3007.png|drawing_3007.jpg', '生产石料', '2,2', 5, 3),
    (4007, '木工坊', 'build_4007_0.png|build_icon_4007.png|drawing_4007.jpg', '把木材和石料加工成木器', '2,2', 5, 6),
    (11001, '兵营', 'build_11001.png|build_icon_11001.png|drawing_11001.jpg', '训练士兵', '2,2', 3, 11),
    (8001, '花坛', 'build_8001.png|build_icon_8001.png|0', '装饰城池', '1', 1, 9),
    (8002, '石狮', 'build_8002.png|build_icon_8002.png|drawing_8002.jpg', '装饰城池', '1', 3, 9),
    (12101, '箭楼', 'build_12101.png|build_icon_12101.png|drawing_12101.jpg', '守卫城池', '2,2', 4, 88);

-- Roads: three grades of 16 shapes. The first shape of each grade carries the catalogue text; the
-- city model keeps grades 2 and 3 out of the catalogue itself.
WITH RECURSIVE g(grade) AS (SELECT 1 UNION ALL SELECT grade + 1 FROM g WHERE grade < 3),
     s(shape) AS (SELECT 1 UNION ALL SELECT shape + 1 FROM s WHERE shape < 16)
INSERT INTO build_list (id, name, pic, intro, size, need_lv, type)
SELECT 88000 + grade * 100 + shape,
       substr('土石青', grade, 1) || '路',
       'road_' || grade || '_' || shape || '.png|road_icon_' || grade || '.png|0',
       CASE WHEN shape = 1 THEN '连接建筑的道路' ELSE '0' END,
       '1', 1 + (grade - 1) * 5, 99
FROM g, s;

CREATE TABLE surface (id INTEGER PRIMARY KEY, name TEXT, pic TEXT, type INTEGER, size TEXT);
INSERT INTO surface VALUES
    (1, '草地', 'surface_1.png', 1, '1'), (2, '树林', 'surface_2.png', 2, '1'),
    (3, '山石', 'surface_3.png', 3, '2,2'), (4, '水面', 'surface_4.png', 4, '1');

-- Houses up to level 3 take 5 s, a short upgrade for the demo.
-- out: house "storage"; production and processing "resource:seconds per step:amount per step:capacity".
CREATE TABLE build_attribute (
    id INTEGER PRIMARY KEY, b_id INTEGER, lv INTEGER, need_user_lv INTEGER, need_res TEXT,
    need_time INTEGER, out TEXT, need_people INTEGER
);
WITH RECURSIVE l(lv) AS (SELECT 1 UNION ALL SELECT lv + 1 FROM l WHERE lv < 10)
INSERT INTO build_attribute (b_id, lv, need_user_lv, need_res, need_time, out, need_people)
SELECT 12001, lv, lv, '5001:' || (lv * 1000) || '|5004:' || (lv * 100), lv * 300, '0', 0 FROM l
UNION ALL
SELECT 1001, lv, lv, '5001:' || (lv * 300) || '|5004:' || (lv * 50), CASE WHEN lv <= 3 THEN 5 ELSE lv * 60 END, (lv * 10) || '', 0 FROM l WHERE lv <= 5
UNION ALL
SELECT 3001, lv, lv, '5001:' || (lv * 200), lv * 60, '5003:60:' || (lv * 5) || ':' || (lv * 300), lv * 2 FROM l WHERE lv <= 5
UNION ALL
SELECT 3004, lv, lv + 1, '5001:' || (lv * 250), lv * 90, '5004:90:' || (lv * 4) || ':' || (lv * 240), lv * 2 FROM l WHERE lv <= 5
UNION ALL
SELECT 3007, lv, lv + 4, '5001:' || (lv * 400) || '|5004:' || (lv * 40), lv * 120, '5005:120:' || (lv * 3) || ':' || (lv * 180), lv * 3 FROM l WHERE lv <= 5
UNION ALL
SELECT 4007, lv, lv + 4, '5001:' || (lv * 500) || '|5005:' || (lv * 30), lv * 150, '5101:300:' || lv || ':' || (lv * 20), lv * 3 FROM l WHERE lv <= 5
UNION ALL
SELECT 11001, lv, lv + 2, '5001:' || (lv * 600), lv * 180, '0', lv * 4 FROM l WHERE lv <= 5;

CREATE TABLE people_need (lv INTEGER PRIMARY KEY, need TEXT);
INSERT INTO people_need VALUES
    (1, '5003:10'), (2, '5003:20|5004:5'), (3, '5003:40|5004:10'), (4, '5003:60|5004:20|5005:5'),
    (5, '5003:80|5004:30|5005:10');
