-- The consorts' prices in gold and the favour each courtship gives.
INSERT INTO config (name, value) VALUES
    ('flower_gold_cost', '20'), ('outing_gold_cost', '30'), ('dalliance_cost', '10'),
    ('chat_imp_add', '10'), ('flower_imp_add', '30'), ('outing_imp_add', '20');
