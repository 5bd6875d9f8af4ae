// Reading tarvelon.ini.
#include "app/settings.h"

#include "session/sessionlog.h"
#include "platform/fieldreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tarvelon {

namespace {

const QString kSettingsName = QStringLiteral("tarvelon.ini");

class SettingsFile {
public:
    SettingsFile(Session& session, const QString& directory) : session_(session), directory_(directory) {}

    // Reads the whole file; false when the user gave up after an error.
    bool Open(const QString& path)
    {
        for (;;) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                if (file.error() == QFileDevice::NoError) {
                    reader_.emplace(DecodeText(bytes));
                    return true;
                }
            }
            if (!Retry(file.errorString())) {
                return false;
            }
        }
    }

    // The next value; nullopt when the user gave up after reading past the end.
    std::optional<QString> Read()
    {
        for (;;) {
            if (auto value = reader_->Read()) {
                return value;
            }
            if (!Retry(FieldReader::PastEndMessage())) {
                return std::nullopt;
            }
        }
    }

    bool AtEnd() { return reader_->AtEnd(); }

private:
    bool Retry(const QString& reason)
    {
        return session_.dialogs.RetryCancel(
            QCoreApplication::translate("Settings", "Disk error in TarvelonModule_Main"),
            //: %1 is the file's path, %2 the system's reason.
            QCoreApplication::translate("Settings", "Trying to read %1\r\n%2")
                .arg(directory_ + kSettingsName, reason));
    }

    Session& session_;
    QString directory_;
    std::optional<FieldReader> reader_;
};

}  // namespace

QString FindSettingsFile(const QString& programDirectory)
{
    QDir directory(programDirectory);
    if (programDirectory.isEmpty() || !directory.exists()) {
        return {};
    }
    // Whatever carries the name counts, a directory included: opening it fails, and the failure
    // is reported rather than the settings silently left at their defaults.
    if (QFileInfo::exists(directory.filePath(kSettingsName))) {
        return directory.filePath(kSettingsName);
    }
    // Any spelling of the name counts, as on the file systems the settings files come from.
    // System entries are listed too, so that a file that cannot be opened is reported, not ignored.
    const QStringList names = directory.entryList(
        {kSettingsName}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
        QDir::Name);
    for (const QString& name : names) {
        if (name.toUpper() == kSettingsName.toUpper()) {
            return directory.filePath(name);
        }
    }
    return {};
}

namespace {

// The first settings file in the directories, with the directory it was found in.
std::pair<QString, QString> FirstSettingsFile(const QStringList& directories)
{
    for (const QString& candidate : directories) {
        if (QString path = FindSettingsFile(candidate); !path.isEmpty()) {
            return {path, candidate};
        }
    }
    return {};
}

}  // namespace

QString FindSettingsFile(const QStringList& directories)
{
    return FirstSettingsFile(directories).first;
}

void ReadSettings(Session& session)
{
    ReadSettings(session, {session.ProgramDirectory}, session.ProgramDirectory);
}

void ReadSettings(Session& session, const QStringList& directories, const QString& defaultLogDirectory)
{
    const auto [path, folder] = FirstSettingsFile(directories);
    if (path.isEmpty()) {
        return;
    }
    SettingsFile file(session, folder);
    if (!file.Open(path)) {
        return;
    }
    for (int ignored = 0; ignored < 2; ++ignored) {
        if (!file.Read()) {
            return;
        }
    }
    const auto feedback = file.Read();
    if (!feedback) {
        return;
    }
    if (feedback->toUpper() == QLatin1String("FEEDBACK=Y")) {
        session.FeedbackEnabled = true;
    } else if (feedback->toUpper() == QLatin1String("FEEDBACK=N")) {
        session.FeedbackEnabled = false;
    }
    if (session.Mode != OperatingMode::ResearchMode || file.AtEnd()) {
        return;
    }
    const auto directory = file.Read();
    if (!directory) {
        return;
    }
    if (directory->isEmpty()) {
        session.LogDirectory = defaultLogDirectory;
    } else if (*directory == QLatin1String("?")) {
        session.LogDirectory = session.dialogs.GetDir(defaultLogDirectory);
    } else {
        session.LogDirectory = *directory;
    }
    session.LogDirectory = WithDirectorySeparator(session.LogDirectory);
    if (file.AtEnd()) {
        return;
    }
    const auto fileName = file.Read();
    if (!fileName) {
        return;
    }
    session.LogFileName = fileName->isEmpty() ? QStringLiteral("logfile.txt") : *fileName;
}

}  // namespace tarvelon
