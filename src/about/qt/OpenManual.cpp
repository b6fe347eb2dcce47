#include "about/qt/OpenManual.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "about/ManualLocation.h"

namespace tavones {

bool OpenManual(const std::string& programDirectory) {
    for (const std::string& candidate : ManualCandidates(programDirectory)) {
        const QFileInfo file(QString::fromStdString(candidate));
        if (file.isFile()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file.canonicalFilePath()));
    }
    return false;
}

}  // namespace tavones
