// The program's English forms of the texts that carry a count ("1 barrel", "3 barrels"),
// installed as the program installs them, for a test that runs without the windows.
#pragma once

#include "app/language.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace tarvelon::testing {

class EnglishForms {
public:
    EnglishForms()
    {
        if (QCoreApplication::instance() == nullptr) {
            app_.emplace(argc_, argv_);
        }
        translations_.Install(QStringLiteral("en"));
    }

private:
    int argc_ = 1;
    char name_[9] = "tarvelon";
    char* argv_[2] = {name_, nullptr};
    std::optional<QCoreApplication> app_;
    Translations translations_;
};

}  // namespace tarvelon::testing
