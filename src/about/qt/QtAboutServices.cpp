#include "about/qt/QtAboutServices.h"

#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QLocale>
#include <cstdlib>
#include <vector>

#include "about/OwnerName.h"
#include "about/ProblemReport.h"

namespace tavones {

std::string QtAboutServices::OwnerName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return {};
    }
    return OwnerNameFromAccount(entry.pw_gecos != nullptr ? entry.pw_gecos : "",
                                entry.pw_name != nullptr ? entry.pw_name : "");
}

std::string QtAboutServices::OrganizationName() {
    const char* organization = std::getenv("ORGANIZATION");
    return organization != nullptr ? organization : "";
}

LocalDateTime QtAboutServices::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

std::string QtAboutServices::DateSeparator() {
    return DateSeparatorFromPattern(QLocale::system().dateFormat(QLocale::ShortFormat).toStdString());
}

std::string QtAboutServices::TimeSeparator() {
    return SeparatorFromPattern(QLocale::system().timeFormat(QLocale::ShortFormat).toStdString(), ":");
}

MailOutcome QtAboutServices::ComposeMail(const MailMessage&) { return MailOutcome::Unavailable; }

QUrl DesktopUrl(const std::string& url) { return QUrl(QString::fromStdString(url), QUrl::StrictMode); }

bool QtAboutServices::OpenUrl(const std::string& url) {
    // Anything that does not parse is refused rather than repaired.
    const QUrl parsed = DesktopUrl(url);
    return parsed.isValid() && QDesktopServices::openUrl(parsed);
}

void QtAboutServices::Beep() { QApplication::beep(); }

}  // namespace tavones
