// The host's alerts: every alert is logged (kind, translated text, buttons)
// and answered from a queue of answers that a script or test sets; with an
// empty queue the default button answers. A front end with dialogs may
// install a presenter, which then answers instead of the queue (the user
// chooses). "Don't show again" is remembered per alert ID for the session.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/core/HostTypes.h"

struct AlertRecord {
  std::string kind;  // "warning", "modal" or "warningWithDontShowAgain"
  std::string text;  // translated
  std::vector<std::string> buttons;
  std::string answer;  // the button that answered
};

struct AlertRequest {
  std::string kind;
  std::string text;
  std::vector<std::string> buttons;  // in order; the answer is the 1-based position
  int32 defaultButton = 1;
  bool offersDontShowAgain = false;
  int32 alertID = 0;
};

// What a presenter answers: the 1-based position of the pressed button, and
// whether the user ticked "don't show again" (only heeded where offered).
struct AlertAnswer {
  int32 button = 1;
  bool dontShowAgain = false;
};

class AlertService {
 public:
  // Shows an alert to the user and waits for the answer.
  using Presenter = std::function<AlertAnswer(const AlertRequest&)>;

  // Installs the presenter that answers alerts from now on; an empty one
  // returns to the queue. Suppressed alerts never reach the presenter, and
  // an answer outside the alert's buttons is taken as the default button.
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
  bool HasPresenter() const { return static_cast<bool>(presenter_); }

  // Queues the answer to the next alert: a button text ("Yes", "OK", ...),
  // optionally ticking "don't show again".
  void QueueAnswer(const std::string& button, bool dontShowAgain = false);
  const std::vector<AlertRecord>& Log() const { return log_; }
  // Empties the log and the queue (remembered "don't show again" choices stay).
  void Clear();

  // Shows an alert and answers the 1-based position of the pressed button.
  // With a presenter installed the presenter answers and the queue is left
  // alone. Otherwise a queued answer naming no button of the alert is dropped
  // and the default button answers. A suppressed alert is not shown or logged and answers as
  // it did when it was suppressed.
  int32 Show(const AlertRequest& request);

 private:
  struct Answer {
    std::string button;
    bool dontShowAgain;
  };
  std::deque<Answer> queue_;
  std::vector<AlertRecord> log_;
  std::map<int32, int32> suppressed_;  // alert ID -> remembered answer
  Presenter presenter_;
};
