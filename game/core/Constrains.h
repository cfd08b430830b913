#pragma once

// Coin amounts of the shop.
class Constrains {
public:
    static constexpr int CoinWatchAdsInShop = 2000;
    static constexpr int CoinBuySkinInShop = 2000;
};
