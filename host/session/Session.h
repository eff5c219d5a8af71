// The host's session: the object model, the loaded plug-ins, the command
// processor and the open documents. One session exists at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/actions/ActionManager.h"
#include "host/actions/MenuManager.h"
#include "host/alerts/AlertService.h"
#include "host/command/CommandProcessor.h"
#include "host/command/UndoHistory.h"
#include "host/core/ObjectModel.h"
#include "host/drawing/DrawEventService.h"
#include "host/layout/ISpread.h"
#include "host/layout/PageItemClipboard.h"
#include "host/plugin/PlugInManager.h"
#include "host/service/ServiceRegistry.h"
#include "host/text/StringTables.h"
#include "host/widgets/PanelManager.h"

class ActiveContext;
class IActiveContext;
class IDataBase;
class ISession;

struct NewDocumentOptions {
  int32 spreads = 1;
  int32 masterSpreads = 1;
  std::vector<std::string> layers = {"Layer 1"};
  std::string name = "Untitled";
  // The size of its pages (IPageSize), in points.
  PMReal pageWidth = ISpread::kPageWidth;
  PMReal pageHeight = ISpread::kPageHeight;
};

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The current session; a programming error when there is none.
  static Session& Get();
  static Session* Current();

  ObjectModel& Model() { return model_; }
  CommandProcessor& Processor() { return processor_; }
  PlugInManager& PlugIns() { return plugIns_; }
  StringTables& Strings() { return strings_; }
  AlertService& Alerts() { return alerts_; }
  ServiceRegistry& Services() { return services_; }
  PanelManager& Panels() { return panels_; }
  // The draw-event service; its handlers are installed when it is first asked for.
  DrawEventService& DrawEvents() { return drawEvents_; }
  ActionManager& Actions() { return actions_; }
  MenuManager& Menus() { return menus_; }
  // The page items copied for pasting (kPastePageItemsCmdBoss pastes them).
  PageItemClipboard& Clipboard() { return clipboard_; }

  // Loads every plug-in of `folder`; problems are described in `errors`.
  void LoadPlugIns(const std::string& folder, std::vector<std::string>* errors);

  // A new document with master spreads named "A-Master", "B-Master", ...,
  // unmodified and with an empty undo history; it becomes the front document.
  // Then the signal kAfterNewDocSignalResponderService goes to the responders.
  IDataBase* NewDocument(const NewDocumentOptions& options = {});
  // nullptr with a message when the file can't be read; nothing is opened then.
  // Once read, the document becomes the front document and the signal
  // kAfterOpenDocSignalResponderService goes out; its responders' changes (a
  // repair) belong to the opened state: the undo history is empty afterwards,
  // and the document is modified exactly when they changed something.
  IDataBase* OpenDocument(const std::string& path, std::string* error);
  // Sends kBeforeSaveDocSignalResponderService, saves, then sends
  // kAfterSaveDocSignalResponderService (or kFailedSaveDocSignalResponderService
  // when saving failed; the document and any earlier file are then unchanged).
  // The undo position saved at is the document's unmodified one from then on.
  bool SaveDocument(IDataBase* db, const std::string& path, std::string* error);
  // Sends kBeforeCloseDocSignalResponderService, then closes the document.
  void CloseDocument(IDataBase* db);

  // Open documents in the order they were opened.
  std::vector<IDataBase*> Documents() const;
  bool IsOpen(const IDataBase* db) const;
  UndoHistory* HistoryFor(const IDataBase* db);
  // How many undo steps each document keeps (the oldest beyond are
  // forgotten): UndoHistory::kDefaultUndoSteps, or the positive number in the
  // environment variable LINKSETS_UNDO_STEPS when the session starts.
  int32 UndoLimit() const { return undoLimit_; }
  void SetUndoLimit(int32 steps);
  std::string PathOf(const IDataBase* db) const;
  // A number that names an open document for the whole session and is never
  // given to another (a pointer may be: a new document can take a closed one's
  // memory); 0 when `db` is not open. ByNumber answers nullptr once closed.
  uint32 NumberOf(const IDataBase* db) const;
  IDataBase* ByNumber(uint32 number) const;

  IDataBase* FrontDocument() const { return front_; }
  void SetFrontDocument(IDataBase* db);

  // The session object (class kSessionBoss) that plug-ins receive in
  // PlugIn::Loaded; borrowed.
  ISession* SessionInterface() const { return sessionInterface_; }
  // The active context, which follows the front document: as plug-ins see it,
  // and with the host's own bookkeeping.
  IActiveContext* ActiveContextInterface() const;
  ActiveContext& Context() const { return *context_; }

  // The utilities object (class 0x1C9), made on first use.
  IPMUnknown* QueryUtils(PMIID iid);
  // The application's menu object (class kMenuManagerBoss), made on first
  // use, with a reference for the caller.
  IPMUnknown* QueryMenuObject();

 private:
  struct OpenDocumentRecord {
    std::unique_ptr<IDataBase> db;
    UndoHistory history;
    std::string path;
    uint32 number = 0;
  };
  OpenDocumentRecord* Find(const IDataBase* db);
  const OpenDocumentRecord* Find(const IDataBase* db) const;
  IDataBase* Adopt(std::unique_ptr<IDataBase> db, const std::string& path);

  ObjectModel model_;
  StringTables strings_;
  PlugInManager plugIns_;
  CommandProcessor processor_;
  AlertService alerts_;
  ServiceRegistry services_{model_};
  PanelManager panels_;
  DrawEventService drawEvents_{services_};
  ActionManager actions_;
  MenuManager menus_{actions_};
  PageItemClipboard clipboard_;
  HostObject* menuObject_ = nullptr;
  std::vector<std::unique_ptr<OpenDocumentRecord>> documents_;
  IDataBase* front_ = nullptr;
  uint32 lastNumber_ = 0;
  int32 undoLimit_ = UndoHistory::kDefaultUndoSteps;
  HostObject* utilities_ = nullptr;
  HostObject* sessionObject_ = nullptr;
  ISession* sessionInterface_ = nullptr;
  HostObject* contextObject_ = nullptr;
  ActiveContext* context_ = nullptr;
  bool endingSession_ = false;
};
