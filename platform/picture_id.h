/*
 * Pairs each picture with its SVG file name through a constexpr switch, with no table or state to
 * keep in step.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace mirupot {

// The artwork a PictureBox or Image can show.
enum class PictureId : std::uint8_t {
    // First, so a zero-initialised PictureId shows nothing, and its file name is empty.
    None,
    SmilingFace,
    LaughingFace,
    PlainFace,
    ArrowLeft,
    ArrowRight,
    MultiplicationSign,
    EqualsSign,
    RedCircleMark,
    Rabbit,
    Bear,
    ProgramIcon,
};

// Base name of the picture's SVG under assets/pictures (and the Qt resource ":/pictures/").
constexpr std::string_view pictureFileName(PictureId id) {
    // The views refer to string literals, so they stay valid for the whole run. The names already
    // carry the ".svg" extension.
    switch (id) {
        case PictureId::None:
            return "";
        case PictureId::SmilingFace:
            return "smiling_face.svg";
        case PictureId::LaughingFace:
            return "laughing_face.svg";
        case PictureId::PlainFace:
            return "plain_face.svg";
        case PictureId::ArrowLeft:
            return "arrow_left.svg";
        case PictureId::ArrowRight:
            return "arrow_right.svg";
        case PictureId::MultiplicationSign:
            return "multiplication_sign.svg";
        case PictureId::EqualsSign:
            return "equals_sign.svg";
        case PictureId::RedCircleMark:
            return "red_circle_mark.svg";
        case PictureId::Rabbit:
            return "rabbit.svg";
        case PictureId::Bear:
            return "bear.svg";
        // Unlike the others, this file is not named after its enumerator.
        case PictureId::ProgramIcon:
            return "mirupot.svg";
    }
    return "";
}

}  // namespace mirupot
