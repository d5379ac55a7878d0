#pragma once

#include "engine/core/Application.h"
#include "engine/render/Bitmap.h"

namespace support {

/// Where pictures are kept to be looked at; empty unless scripts/photograph, or the user, has named a folder.
inline std::filesystem::path PictureFolder() { return engine::App().Setting("VORRKAL_TEST_PICTURES"); }

/// As NAME.png, when there is such a folder.
inline void KeepPicture(const engine::Bitmap& picture, const std::string& name) {
    if (!PictureFolder().empty()) picture.SavePng(PictureFolder() / (name + ".png"));
}

}  // namespace support
