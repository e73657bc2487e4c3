-- The trade windows' names in the config table: the number of exchanges a gold-to-coin batch makes,
-- and the trader's renewal period (hours), its gold price and the VIP levels that may renew at once.
INSERT INTO config (name, value) VALUES
    ('batch_buy_coin_num', '10'),
    ('refresh_trader_time', '4'),
    ('refresh_trader_need_gold', '20'),
    ('refresh_trader_vip_lv', '2'),
    ('coin_refresh_trader_vip_lv', '0');
