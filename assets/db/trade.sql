-- The trade windows' names in the config table: the number of exchanges a gold-to-coin batch makes,
-- and the trader's renewal period (hours), its gold price and the VIP levels that may renew at once.
INSERT INTO config (name, value) VALUES
    ('batch_buy_coin_num', '10'),
    ('refresh_trader_time', '4'),
    ('refresh_trader_need_gold', '20'),
    ('refresh_trader_vip_lv', '2'),
    ('coin_refresh_trader_vip_lv', '0');

-- The bag: the country-change prop and the text its confirmation shows, and props of the types the
-- bag's tabs and actions tell apart (4 and 5 are used, 6 neither used nor sold).
INSERT INTO config (name, value) VALUES
    ('country_shift_props', '3901'),
    ('medal_retain', '50%');
INSERT INTO prop_list VALUES
    (3005, '经验丹',   'prop_3005.png', '武将服用后获得经验', 4, 6, '500',   0, 0, 1, 1, 2, 1, 99, 0, 0, 15, '0'),
    (3006, '体力丹',   'prop_3006.png', '恢复武将体力',       5, 7, '10',    0, 0, 1, 1, 2, 1, 99, 0, 0, 12, '0'),
    (3007, '纪念铜章', 'prop_3007.png', '一枚留作纪念的铜章', 6, 0, '0',     0, 0, 1, 1, 1, 1, 99, 0, 0, 0,  '0'),
    (3901, '迁国令',   'prop_3901.png', '使用后可以更换所属国家', 4, 8, '0', 0, 0, 1, 1, 3, 0, 1, 0, 0, 100, '0');
