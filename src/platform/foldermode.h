// Whether a folder is shared by a group of accounts, so that the files made in it are the
// group's to read and write too.
#pragma once

#include <QString>

namespace tarvelon {

// On Linux a folder with the set-group-ID bit; Windows shares folders through their access
// lists, which new files inherit, so none is marked so there.
bool IsGroupSharedFolder(const QString& folder);

}  // namespace tarvelon
