/*
 * Turns an alert request into a 1-based button position, taken from a remembered choice, the
 * presenter, the next queued answer or the default button. A remembered choice returns before the
 * log is written.
 */
#include "host/alerts/AlertService.h"

#include <algorithm>

void AlertService::QueueAnswer(const std::string& button, bool dontShowAgain) {
  queue_.push_back({button, dontShowAgain});
}

void AlertService::Clear() {
  queue_.clear();
  log_.clear();
}

int32 AlertService::Show(const AlertRequest& request) {
  if (request.offersDontShowAgain) {
    auto remembered = suppressed_.find(request.alertID);
    if (remembered != suppressed_.end()) return remembered->second;
  }
  // With two buttons, a default of 0 becomes 1 and a default of 5 becomes 2.
  int32 position = std::clamp<int32>(request.defaultButton, 1, static_cast<int32>(request.buttons.size()));
  bool dontShowAgain = false;
  if (presenter_) {
    AlertAnswer answer = presenter_(request);
    if (answer.button >= 1 && answer.button <= static_cast<int32>(request.buttons.size())) {
      position = answer.button;
      dontShowAgain = answer.dontShowAgain;
    }
  } else if (!queue_.empty()) {
    Answer answer = queue_.front();
    // Removed before it is compared, so an answer that fits no button cannot reach a later alert.
    queue_.pop_front();
    auto found = std::find(request.buttons.begin(), request.buttons.end(), answer.button);
    if (found != request.buttons.end()) {
      position = static_cast<int32>(found - request.buttons.begin()) + 1;
      dontShowAgain = answer.dontShowAgain;
    }
  }
  log_.push_back({request.kind, request.text, request.buttons,
                  request.buttons.empty() ? std::string() : request.buttons[static_cast<std::size_t>(position - 1)]});
  // Whichever button was pressed is remembered, a cancelling one included.
  if (dontShowAgain && request.offersDontShowAgain) suppressed_[request.alertID] = position;
  return position;
}
