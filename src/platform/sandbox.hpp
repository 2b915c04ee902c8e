#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvenda::platform {

/// Where a simulated service asks the player how one of its calls should turn out. The sandbox's dialog shows the
/// questions one after the other, marked as a simulation; a test may answer them directly. Main thread only.
class Sandbox {
public:
    struct Question {
        std::string title;
        std::string message;
        /// One button each. The first is the outcome that a real service would usually have.
        std::vector<std::string> outcomes;
        /// Given the index of the outcome picked.
        std::function<void(std::size_t)> onPicked;
    };

    /// A simulated network's video, which is shown in place of a question.
    struct Video {
        enum class Ending : std::uint8_t { Finished, Skipped, Failed };

        std::string title;
        std::function<void(Ending)> onEnded;
    };

    void Ask(Question question) { _questions.push_back(std::move(question)); }

    /// The question whose turn it is, or null.
    const Question* Current() const { return _questions.empty() ? nullptr : &_questions.front(); }

    /// Answers the current question, if there is one and it has that outcome.
    void Pick(std::size_t outcome) {
        if (!Current() || outcome >= Current()->outcomes.size()) return;
        const auto onPicked = std::move(_questions.front().onPicked);
        _questions.pop_front();
        onPicked(outcome);
    }

    void Play(Video video) { _video = std::move(video); }
    /// Null while none plays.
    const Video* Playing() const { return _video ? &*_video : nullptr; }
    void EndVideo(Video::Ending ending) {
        if (const auto ended = std::exchange(_video, std::nullopt)) ended->onEnded(ending);
    }

private:
    std::deque<Question> _questions;
    std::optional<Video> _video;
};

}  // namespace orvenda::platform
