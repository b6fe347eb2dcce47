#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "about/AboutServices.h"

namespace tavones {

// Records what the about box asks of the system; answers from its fields.
class FakeAboutServices : public AboutServices {
public:
    std::string owner = "Ann Example";
    std::string organization = "Example Ltd";
    LocalDateTime now{2026, 3, 7, 9, 5, 2};
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    MailOutcome mailOutcome = MailOutcome::Unavailable;  // as on a system without a mail client
    bool urlOpens = true;
    bool openThrows = false;

    std::vector<MailMessage> composedMails;
    std::vector<std::string> openedUrls;
    int beeps = 0;

    std::string OwnerName() override { return owner; }
    std::string OrganizationName() override { return organization; }
    LocalDateTime Now() override { return now; }
    std::string DateSeparator() override { return dateSeparator; }
    std::string TimeSeparator() override { return timeSeparator; }
    MailOutcome ComposeMail(const MailMessage& mail) override {
        composedMails.push_back(mail);
        return mailOutcome;
    }
    bool OpenUrl(const std::string& url) override {
        if (openThrows) throw std::runtime_error("desktop gone");
        openedUrls.push_back(url);
        return urlOpens;
    }
    void Beep() override { ++beeps; }
};

}  // namespace tavones
