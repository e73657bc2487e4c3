-- The battle replay's names in the config table: the skip button shows at once from this VIP level
-- or officer rank ("vip|officer"). OR IGNORE: the stage tips read the same name.
INSERT OR IGNORE INTO config (name, value) VALUES ('common_raids_need', '3|10');
