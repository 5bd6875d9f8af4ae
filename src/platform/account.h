// Who runs the program and on which machine: the login and the short host name, as a log's
// file name may carry them.
#pragma once

#include <QString>

namespace tarvelon {

// The login name of the account running the program; empty when the system does not say.
QString LoginName();

// The machine's host name up to its first dot ("pc12" for "pc12.school.example").
QString ShortHostName();

}  // namespace tarvelon
