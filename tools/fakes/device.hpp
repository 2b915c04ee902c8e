/*
 * Answers questions about the device from public fields, which a test can set beforehand, and
 * stores each request in such a field for the test to read afterwards.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/device.hpp"

namespace orvenda::fakes {

/// A device with fixed facts, which records what it is asked to do.
class Device final : public platform::Device {
public:
    std::string model = "Test Model";
    std::string osRelease = "12";
    std::string uniqueId = "0123456789abcdef0123456789abcdef";
    std::string clipboard;
    // Empty until a timeout is set, which tells a device never asked from one that was given 0.
    std::optional<int> sleepTimeout;
    platform::Orientation orientation = platform::Orientation::LandscapeLeft;
    std::vector<std::string> openedAddresses;
    std::vector<std::string> toasts;

    std::string Model() const override { return model; }
    std::string OsRelease() const override { return osRelease; }
    std::string UniqueId() const override { return uniqueId; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }
    void SetOrientation(platform::Orientation value) override { orientation = value; }
    void OpenAddress(std::string_view address) override { openedAddresses.emplace_back(address); }
    void ShowToast(std::string_view text) override {
        toasts.emplace_back(text);
        // The toast is recorded whether or not a presenter is set, so toasts stays complete;
        // setting an empty presenter goes back to recording alone.
        if (_presenter) _presenter(text);
    }
    void SetToastPresenter(ToastPresenter presenter) override { _presenter = std::move(presenter); }

private:
    ToastPresenter _presenter;
};

}  // namespace orvenda::fakes
