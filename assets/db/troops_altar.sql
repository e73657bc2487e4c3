-- The tactic altar and the swap: their named values, the empty draw, more tactics to swap for, and
-- what a draw at each altar and a gold draw cost (the third number of expend).
INSERT INTO config (name, value) VALUES ('study_free_num', '5'), ('tactical_batch_sell_quality', '3');

INSERT INTO tactical VALUES
    (5, '虎魄', '1', '1:25', 'tac_tiger|tac_tiger_big', 4, 1, 10, 150, '攻击提升', 300, 1, 2, 3),
    (6, '疾风', '2', '2:10', 'tac_wind|tac_wind_big', 2, 1, 10, 40, '防御提升', 80, 0, 0, 0),
    (7, '玄武', '2', '', 'tac_turtle|tac_turtle_big', 4, 1, 10, 150, '坚如磐石', 300, 1, 0, 0),
    (10001, '无', '0', '0', 'tac_none|tac_none_big', 0, 1, 1, 0, '什么也没有', 0, 0, 0, 0);

UPDATE tactical_study SET expend = '1000:0:1000' WHERE quality = 1;
UPDATE tactical_study SET expend = '3000:0:3000' WHERE quality = 2;
INSERT INTO tactical_study VALUES (5, 1, 4, '0:0:8000'), (6, 2, 99, '0:0:50');
