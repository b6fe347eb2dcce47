/*
 * Compiles the built-in pictures into the program. Each included XPM file supplies an array of
 * strings, and the Entries table pairs every array with its line count and a short subject. A
 * picture's position in the table is its picture number, the one used everywhere else; entries 11
 * and 12 are the female and male signs taken for the sex marks. PictureXpm and PictureSubject are
 * bounds-checked lookups into this table. ImageList's default constructor reads every index
 * through PictureXpm, and the contact sheet labels each picture with PictureSubject.
 */
#include "pictures/PictureTable.h"

#include <array>
#include <iterator>

// The 65 pictures, drawn as XPM text under assets/pictures and compiled in.
#include "pictures/00_ogre.xpm"
#include "pictures/01_ant.xpm"
#include "pictures/02_hovering_bird.xpm"
#include "pictures/03_thistle.xpm"
#include "pictures/04_rose.xpm"
#include "pictures/05_butterfly.xpm"
#include "pictures/06_tree.xpm"
#include "pictures/07_tiger_head.xpm"
#include "pictures/08_bear.xpm"
#include "pictures/09_donkey.xpm"
#include "pictures/10_bluebird.xpm"
#include "pictures/11_female_sign.xpm"
#include "pictures/12_male_sign.xpm"
#include "pictures/13_fist.xpm"
#include "pictures/14_open_mouth.xpm"
#include "pictures/15_crescent.xpm"
#include "pictures/16_linked_signs.xpm"
#include "pictures/17_globe.xpm"
#include "pictures/18_apple.xpm"
#include "pictures/19_fawn.xpm"
#include "pictures/20_banana.xpm"
#include "pictures/21_red_robed_figure.xpm"
#include "pictures/22_running_bird.xpm"
#include "pictures/23_mosquito.xpm"
#include "pictures/24_rabbit.xpm"
#include "pictures/25_camel.xpm"
#include "pictures/26_grey_cat.xpm"
#include "pictures/27_cherries.xpm"
#include "pictures/28_daisy.xpm"
#include "pictures/29_white_dog_head.xpm"
#include "pictures/30_green_lizard.xpm"
#include "pictures/31_grey_dog.xpm"
#include "pictures/32_purple_elephant.xpm"
#include "pictures/33_fly.xpm"
#include "pictures/34_white_cat.xpm"
#include "pictures/35_frog.xpm"
#include "pictures/36_orange.xpm"
#include "pictures/37_striped_orange_cat.xpm"
#include "pictures/38_black_white_dog.xpm"
#include "pictures/39_yellow_rodent.xpm"
#include "pictures/40_green_face.xpm"
#include "pictures/41_ladybird.xpm"
#include "pictures/42_parrot.xpm"
#include "pictures/43_yellow_flower.xpm"
#include "pictures/44_brown_bat.xpm"
#include "pictures/45_koala.xpm"
#include "pictures/46_mouse.xpm"
#include "pictures/47_yellow_dog.xpm"
#include "pictures/48_chameleon.xpm"
#include "pictures/49_purple_pig_face.xpm"
#include "pictures/50_purple_seahorse.xpm"
#include "pictures/51_pink_pig.xpm"
#include "pictures/52_palm_tree.xpm"
#include "pictures/53_rabbit_head.xpm"
#include "pictures/54_grey_rabbit.xpm"
#include "pictures/55_red_dragon_head.xpm"
#include "pictures/56_small_robot.xpm"
#include "pictures/57_beetle.xpm"
#include "pictures/58_rooster.xpm"
#include "pictures/59_green_sprig.xpm"
#include "pictures/60_white_mouse.xpm"
#include "pictures/61_pink_blossom.xpm"
#include "pictures/62_yellow_chick.xpm"
#include "pictures/63_coiled_snake.xpm"
#include "pictures/64_face_under_red_hat.xpm"

namespace tavones {
namespace {

// One row of the table. Lines points at an included string array, and LineCount is its length, so
// the span handed out carries the exact count. Subject is a string literal, whose storage lasts as
// long as the program.
struct PictureEntry {
    const char* const* Lines;
    std::size_t LineCount;
    const char* Subject;
};

// The array's size is fixed by BuiltInPictureCount, so more rows than that fail to compile. Row i
// must be the file whose name starts with i. std::size takes the element count from the array type
// itself, so each LineCount is computed at compile time and cannot drift from its array.
const std::array<PictureEntry, BuiltInPictureCount> Entries = {{
    {picture_00, std::size(picture_00), "ogre"},
    {picture_01, std::size(picture_01), "ant"},
    {picture_02, std::size(picture_02), "hovering bird"},
    {picture_03, std::size(picture_03), "thistle"},
    {picture_04, std::size(picture_04), "rose"},
    {picture_05, std::size(picture_05), "butterfly"},
    {picture_06, std::size(picture_06), "tree"},
    {picture_07, std::size(picture_07), "tiger head"},
    {picture_08, std::size(picture_08), "bear"},
    {picture_09, std::size(picture_09), "donkey"},
    {picture_10, std::size(picture_10), "bluebird"},
    {picture_11, std::size(picture_11), "female sign"},
    {picture_12, std::size(picture_12), "male sign"},
    {picture_13, std::size(picture_13), "fist"},
    {picture_14, std::size(picture_14), "open mouth"},
    {picture_15, std::size(picture_15), "crescent"},
    {picture_16, std::size(picture_16), "linked signs"},
    {picture_17, std::size(picture_17), "globe"},
    {picture_18, std::size(picture_18), "apple"},
    {picture_19, std::size(picture_19), "fawn"},
    {picture_20, std::size(picture_20), "banana"},
    {picture_21, std::size(picture_21), "red robed figure"},
    {picture_22, std::size(picture_22), "running bird"},
    {picture_23, std::size(picture_23), "mosquito"},
    {picture_24, std::size(picture_24), "rabbit"},
    {picture_25, std::size(picture_25), "camel"},
    {picture_26, std::size(picture_26), "grey cat"},
    {picture_27, std::size(picture_27), "cherries"},
    {picture_28, std::size(picture_28), "daisy"},
    {picture_29, std::size(picture_29), "white dog head"},
    {picture_30, std::size(picture_30), "green lizard"},
    {picture_31, std::size(picture_31), "grey dog"},
    {picture_32, std::size(picture_32), "purple elephant"},
    {picture_33, std::size(picture_33), "fly"},
    {picture_34, std::size(picture_34), "white cat"},
    {picture_35, std::size(picture_35), "frog"},
    {picture_36, std::size(picture_36), "orange"},
    {picture_37, std::size(picture_37), "striped orange cat"},
    {picture_38, std::size(picture_38), "black white dog"},
    {picture_39, std::size(picture_39), "yellow rodent"},
    {picture_40, std::size(picture_40), "green face"},
    {picture_41, std::size(picture_41), "ladybird"},
    {picture_42, std::size(picture_42), "parrot"},
    {picture_43, std::size(picture_43), "yellow flower"},
    {picture_44, std::size(picture_44), "brown bat"},
    {picture_45, std::size(picture_45), "koala"},
    {picture_46, std::size(picture_46), "mouse"},
    {picture_47, std::size(picture_47), "yellow dog"},
    {picture_48, std::size(picture_48), "chameleon"},
    {picture_49, std::size(picture_49), "purple pig face"},
    {picture_50, std::size(picture_50), "purple seahorse"},
    {picture_51, std::size(picture_51), "pink pig"},
    {picture_52, std::size(picture_52), "palm tree"},
    {picture_53, std::size(picture_53), "rabbit head"},
    {picture_54, std::size(picture_54), "grey rabbit"},
    {picture_55, std::size(picture_55), "red dragon head"},
    {picture_56, std::size(picture_56), "small robot"},
    {picture_57, std::size(picture_57), "beetle"},
    {picture_58, std::size(picture_58), "rooster"},
    {picture_59, std::size(picture_59), "green sprig"},
    {picture_60, std::size(picture_60), "white mouse"},
    {picture_61, std::size(picture_61), "pink blossom"},
    {picture_62, std::size(picture_62), "yellow chick"},
    {picture_63, std::size(picture_63), "coiled snake"},
    {picture_64, std::size(picture_64), "face under red hat"},
}};

}  // namespace

// An index outside 0..BuiltInPictureCount - 1 gives an empty span; ImageList asks only for
// 0..BuiltInPictureCount - 1.
std::span<const char* const> PictureXpm(int index) {
    if (index < 0 || index >= BuiltInPictureCount) return {};
    const auto& e = Entries[static_cast<std::size_t>(index)];
    // The span views the compiled-in array directly and does not copy it.
    return {e.Lines, e.LineCount};
}

// Returns a view of the subject literal, which stays valid for any caller; an index outside the
// table gives an empty view.
std::string_view PictureSubject(int index) {
    if (index < 0 || index >= BuiltInPictureCount) return {};
    return Entries[static_cast<std::size_t>(index)].Subject;
}

}  // namespace tavones
