/*
 * Holds the path strings that _CatSkin indexes by hat and clothes value. The underscore, plus sign
 * and space are separators to its parser, so a slot or attachment name must not contain them; a
 * slash is just part of the attachment name.
 */
#pragma once

#include <string_view>

namespace inkpaw {

/// What each hat and each set of clothes puts into the cat's slots, as `_CatSkin::SetSkinCat` reads it.
struct _PathSkinCat {
    struct SkinHat {
        // Serves twice: as the path that takes everything off, and as the list of slots that a
        // single-part hat clears around itself.
        static constexpr std::string_view skinDefault = "hat glass";
        static constexpr std::string_view hat1 = "hat_hat/hat1";
        static constexpr std::string_view hat2 = "hat_hat/hat2";
        // Two parts fill both slots of the default list, so nothing of the previous hat is left.
        // The order of the parts does not matter, as they name different slots.
        static constexpr std::string_view hat3 = "glass_glass/hat3a+hat_hat/hat3b";
        static constexpr std::string_view hat4 = "hat_hat/hat4a+glass_glass/hat4b";
        static constexpr std::string_view hat5 = "hat_hat/hat5";
        static constexpr std::string_view hat6 = "hat_hat/hat6";
        // Fills only the glass slot, which makes the hat slot the one to be emptied.
        static constexpr std::string_view hat7 = "glass_glass/hat6";
        static constexpr std::string_view hat8 = "glass_glass/hat6";
        static constexpr std::string_view hat9 = "hat_hat/hat9";
        static constexpr std::string_view hat10 = "hat_hat/hat10";
        static constexpr std::string_view hat11 = "hat_hat/hat11";
        static constexpr std::string_view hat12 = "hat_hat/hat12";
        static constexpr std::string_view hat13 = "hat_hat/hat13";
        static constexpr std::string_view hat14 = "hat_hat/hat14";
        static constexpr std::string_view hat15 = "hat_hat/hat15";
    };

    struct SkinClothes {
        // The slots that clothes are drawn in. None is shared with the hats, so changing one
        // leaves the other on.
        static constexpr std::string_view skinDefault = "necklace shirt band";
        static constexpr std::string_view clothe1 = "necklace_clothes/clothes1";
        static constexpr std::string_view clothe2 = "necklace_clothes/clothes2a+band_band/clothes2b";
        static constexpr std::string_view clothe3 = "necklace_clothes/clothes3";
        static constexpr std::string_view clothe4 = "necklace_clothes/clothes4";
        // Goes into the shirt slot, and as a single part it empties necklace and band.
        static constexpr std::string_view clothe5 = "shirt_clothes/clothes5";
        static constexpr std::string_view clothe6 = "shirt_clothes/clothes6";
        static constexpr std::string_view clothe7 = "shirt_clothes/clothes7";
        static constexpr std::string_view clothe8 = "necklace_clothes/clothes8";
        static constexpr std::string_view clothe9 = "necklace_clothes/clothes9";
        static constexpr std::string_view clothe10 = "necklace_clothes/clothes10";
        static constexpr std::string_view clothe11 = "necklace_clothes/clothes11";
        static constexpr std::string_view clothe12 = "necklace_clothes/clothes12";
        static constexpr std::string_view clothe13 = "shirt_clothes/clothes13";
        static constexpr std::string_view clothe14 = "shirt_clothes/clothes14";
        static constexpr std::string_view clothe15 = "necklace_clothes/clothes15";
    };
};

}  // namespace inkpaw
