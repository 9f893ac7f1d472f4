// The list box's item store across many runs of items: sorted inserts land where a sort puts
// them and report their index, and removes, index inserts and the first-letter search agree
// with a plain vector kept beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "controls/list_items.h"

namespace {

std::vector<std::string> contents(const vx::ListItems& items) {
    std::vector<std::string> all;
    for (int i = 0; i < items.count(); ++i) all.emplace_back(items.text(i));
    return all;
}

TEST(ListItemsTest, ManyItemsStayInTheOrderOfAPlainList) {
    vx::ListItems items;
    std::vector<std::string> model;
    std::mt19937 rng(7);
    auto name = [&] {
        std::string s = "F";
        for (int i = 0; i < 4; ++i) s += char('A' + rng() % 6);
        return s;
    };
    for (int i = 0; i < 3000; ++i) {
        std::string s = name();
        int at = items.insert(vx::ListItems::kSortAscending, s);
        auto pos = std::upper_bound(model.begin(), model.end(), s,
                                    [&](const std::string& a, const std::string& b) { return items.compare(a, b) < 0; });
        ASSERT_EQ(at, pos - model.begin()) << s;
        model.insert(pos, s);
    }
    ASSERT_EQ(contents(items), model);

    for (int i = 0; i < 1000; ++i) {
        int at = int(rng() % model.size());
        if (i % 3 == 0) {
            ASSERT_EQ(items.insert(at, "mid"), at);
            model.insert(model.begin() + at, "mid");
        } else {
            ASSERT_TRUE(items.remove(at));
            model.erase(model.begin() + at);
        }
    }
    ASSERT_EQ(contents(items), model);
    EXPECT_FALSE(items.remove(items.count()));
    ASSERT_EQ(items.insert(vx::ListItems::kEnd, "zz"), int(model.size()));
    model.push_back("zz");
    ASSERT_TRUE(items.setText(5, "renamed"));
    model[5] = "renamed";
    EXPECT_EQ(contents(items), model);

    // The first-letter search goes round from the end to the start.
    int last = items.findByFirstCharacter('z', -1);
    EXPECT_EQ(last, int(model.size()) - 1);
    EXPECT_EQ(items.findByFirstCharacter('r', last), 5);
    EXPECT_EQ(items.findByFirstCharacter('q', 3), -1);

    items.clear();
    EXPECT_EQ(items.count(), 0);
    EXPECT_EQ(items.insert(vx::ListItems::kSortAscending, "after"), 0);
}

TEST(ListItemsTest, RefusesWhatDoesNotFit) {
    vx::ListItems items;
    EXPECT_EQ(items.insert(vx::ListItems::kEnd, std::string(0x8000, 'x')), -2) << "a text over 32767 characters";
    for (int i = 0; i < vx::ListItems::kMaxItems; ++i) ASSERT_GE(items.insert(vx::ListItems::kEnd, "x"), 0);
    EXPECT_EQ(items.insert(vx::ListItems::kSortAscending, "y"), -2) << "indexes travel in 16 bits";
    EXPECT_EQ(items.count(), vx::ListItems::kMaxItems);
}

}  // namespace
