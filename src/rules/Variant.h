// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three ways to play: four columns with five dice, four columns with six,
// six columns with six.
enum class Variant { FourFive, FourSix, SixSix };

constexpr Variant AllVariants[] = {Variant::FourFive, Variant::FourSix, Variant::SixSix};

constexpr int columnsOf(Variant variant) { return variant == Variant::SixSix ? 6 : 4; }
constexpr int diceOf(Variant variant) { return variant == Variant::FourFive ? 5 : 6; }
constexpr Variant variantOf(int columns, int dice)
{
    return columns == 6 ? Variant::SixSix : dice == 6 ? Variant::FourSix : Variant::FourFive;
}

// Where a variant is written as a number: its place among the options
// dialog's buttons (0, 1, 2), and its number in the best-score file names and
// the Results menu (1, 2, 3).
constexpr int variantIndex(Variant variant) { return int(variant); }
constexpr Variant variantAt(int index)
{
    return index <= 0 ? Variant::FourFive : index == 1 ? Variant::FourSix : Variant::SixSix;
}
constexpr int variantNumber(Variant variant) { return int(variant) + 1; }
