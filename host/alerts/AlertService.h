// The headless host's alerts: every alert is logged (kind, translated text,
// buttons) and answered from a queue of answers that a script or test sets;
// with an empty queue the default button answers. "Don't show again" is
// remembered per alert ID for the session.
#pragma once

#include <deque>
#include <map>
#include <string>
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

class AlertService {
 public:
  // Queues the answer to the next alert: a button text ("Yes", "OK", ...),
  // optionally ticking "don't show again".
  void QueueAnswer(const std::string& button, bool dontShowAgain = false);
  const std::vector<AlertRecord>& Log() const { return log_; }
  // Empties the log and the queue (remembered "don't show again" choices stay).
  void Clear();

  // Shows an alert and answers the 1-based position of the pressed button. A
  // queued answer naming no button of the alert is dropped and the default
  // button answers. A suppressed alert is not shown or logged and answers as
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
};
