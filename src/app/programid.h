// The program's reverse-DNS id: the name of its desktop entry, metainfo and icon.
#pragma once

namespace tarvelon {

inline constexpr char kProgramId[] = "org.tarvelon.Tarvelon";

}  // namespace tarvelon
