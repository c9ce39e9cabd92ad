// Program resources over the toolkit's compiled-in resource tree: a
// resource of type T and name N is the file ":/T/N" (see ProgramResources.h).

#include "platform/ui/ProgramResources.h"

#include "platform/text/CaseMapping.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <string>

namespace platform {

std::optional<std::vector<std::uint8_t>> findProgramResource(std::string_view type, std::string_view name)
{
    if (type.empty() || name.empty())
        return std::nullopt;
    // Types and names become one path component each: a name that holds a
    // separator names no resource.
    const std::string wantedType = toUpper(std::string(type));
    const std::string wantedName = toUpper(std::string(name));
    if (wantedType.find('/') != std::string::npos || wantedName.find('/') != std::string::npos)
        return std::nullopt;
    QDir root(QStringLiteral(":/"));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (toUpper(folder.toStdString()) != wantedType)
            continue;
        QDir typeFolder(QStringLiteral(":/") + folder);
        for (const QString& entry : typeFolder.entryList(QDir::Files)) {
            if (toUpper(entry.toStdString()) != wantedName)
                continue;
            QFile file(typeFolder.filePath(entry));
            if (!file.open(QIODevice::ReadOnly))
                return std::nullopt;
            const QByteArray bytes = file.readAll();
            return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
        }
    }
    return std::nullopt;
}

} // namespace platform
