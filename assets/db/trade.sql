-- The trade windows' names in the config table: the number of exchanges a gold-to-coin batch makes.
INSERT INTO config (name, value) VALUES
    ('batch_buy_coin_num', '10');
