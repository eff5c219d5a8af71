#include "host/session/Session.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "host/core/HostImplementation.h"
#include "host/core/InterfacePtr.h"
#include "host/db/DocumentFile.h"
#include "host/db/IDataBase.h"
#include "host/layout/HierarchyMending.h"
#include "host/layout/HierarchyRestoreOrder.h"
#include "host/layout/IPageSize.h"
#include "host/layout/LayoutBuilder.h"
#include "host/selection/ActiveContext.h"
#include "host/service/DocumentSignals.h"
#include "host/session/HostClassTable.h"
#include "host/session/ISession.h"
#include "host/text/StringUtils.h"

namespace {
Session* gSession = nullptr;

const std::string* TranslateKey(const std::string& key) { return gSession ? gSession->Strings().Find(key) : nullptr; }
}  // namespace

// The command processor and the action manager get callbacks instead of pointers, because
// histories come and go with documents and context_ is still null while the members are built.
Session::Session()
    : plugIns_(model_, strings_),
      processor_([this](IDataBase* db) { return HistoryFor(db); }),
      actions_(model_, [this] { return ActiveContextInterface(); }) {
  assert(!gSession && "one session at a time");
  // Set first, so that code reached from the rest of the constructor can already call
  // Session::Get.
  gSession = this;
  // Text that isn't a number reads as 0, so "abc", "0" and "-5" all leave the default, while "20"
  // sets twenty steps.
  if (const char* steps = std::getenv("LINKSETS_UNDO_STEPS"); steps && std::atoi(steps) > 0)
    undoLimit_ = std::atoi(steps);
  RegisterHostClasses(model_);
  host_detail::SetKeyTranslator(&TranslateKey);

  sessionObject_ = model_.NewObject(kSessionBoss);
  sessionInterface_ = static_cast<ISession*>(sessionObject_->Query(IID_ISESSION));
  sessionInterface_->Release();  // the object's own reference keeps it
  contextObject_ = model_.NewObject(kActiveContextBoss);
  context_ = FindHostImplementation<ActiveContext>(contextObject_->Query(IID_IACTIVECONTEXT), kActiveContextImpl);
  // The reference from Query is given back here too; contextObject_ keeps the context, so context_
  // is a borrowed pointer.
  context_->Release();
  context_->SetObjectModel(&model_);
  plugIns_.SetSession(sessionInterface_);
  // After a step the selection drops removed items before the panels reread their trees, so a
  // panel that looks at the selection finds it up to date.
  processor_.AddStepEndListener([this] {
    context_->DropRemovedItems();
    panels_.RereadTreesNamingRemoved(front_);
  });
  processor_.AddReplayListener([this](IDataBase* db) {
    if (db == front_) panels_.RereadTrees();
  });
}

// The order matters. Documents close while the services and gSession still exist, because closing
// sends a signal through both. The loop rereads the list each time, as a responder may close
// further documents. Provider, menu and utilities objects are released before UnloadAll, since
// their code may lie in a plug-in's library.
Session::~Session() {
  endingSession_ = true;
  // Objects built from plug-in code go before the plug-ins' libraries; the
  // panels first, as their observers watch the documents.
  panels_.HideAll();
  menus_.Clear();
  while (!documents_.empty()) CloseDocument(documents_.back()->db.get());
  if (utilities_) utilities_->Release();
  utilities_ = nullptr;
  drawEvents_.Stop();
  if (menuObject_) menuObject_->Release();
  menuObject_ = nullptr;
  actions_.Clear();
  services_.Clear();
  plugIns_.NotifyUnloading();
  plugIns_.SetSession(nullptr);
  // Must come before contextObject_ is released, because context_ points into that object.
  context_->ReleaseAll();
  contextObject_->Release();
  sessionObject_->Release();
  plugIns_.UnloadAll();
  host_detail::SetKeyTranslator(nullptr);
  gSession = nullptr;
}

Session& Session::Get() {
  assert(gSession && "no host session");
  return *gSession;
}

Session* Session::Current() { return gSession; }

void Session::LoadPlugIns(const std::string& folder, std::vector<std::string>* errors) {
  plugIns_.LoadFolder(folder, errors);
  actions_.Load(plugIns_, errors);
  // The Window-menu entry of each panel shows it, or hides it when it is
  // shown (the entry is checked then).
  for (const PanelRecordEntry& panel : panels_.Panels()) {
    ActionID action = panel.showAction;
    // "Window:Links" gives "Links". Without a colon, rfind answers npos, and adding 1 wraps to 0,
    // so the whole path is the name.
    std::string nameKey = panel.menuPath.substr(panel.menuPath.rfind(':') + 1);
    // Both callbacks hold the action ID by value, since they run after the loop is over, and ask
    // the panels afresh each time.
    actions_.AddHostAction(action, nameKey,
                           {[this, action]() -> int16 {
                              return IActionStateList::kEnabledAction |
                                     (panels_.IsShown(action) ? IActionStateList::kCheckedAction : 0);
                            },
                            [this, action] {
                              if (panels_.IsShown(action))
                                panels_.Hide(action);
                              else
                                panels_.Show(action);
                            }});
  }
  menus_.Load(plugIns_, errors);
}

Session::OpenDocumentRecord* Session::Find(const IDataBase* db) {
  for (auto& record : documents_)
    if (record->db.get() == db) return record.get();
  return nullptr;
}

const Session::OpenDocumentRecord* Session::Find(const IDataBase* db) const {
  for (const auto& record : documents_)
    if (record->db.get() == db) return record.get();
  return nullptr;
}

void Session::SetUndoLimit(int32 steps) {
  // At least one step is kept: 0 or a negative number becomes 1. Documents already open get the
  // new limit too.
  undoLimit_ = std::max<int32>(1, steps);
  for (const auto& record : documents_) record->history.SetLimit(undoLimit_);
}

IDataBase* Session::Adopt(std::unique_ptr<IDataBase> db, const std::string& path) {
  auto record = std::make_unique<OpenDocumentRecord>();
  record->db = std::move(db);
  record->path = path;
  // Counting starts at 1, which leaves 0 free as NumberOf's answer for a document that isn't open.
  record->number = ++lastNumber_;
  record->history.SetLimit(undoLimit_);
  IDataBase* raw = record->db.get();
  // The record must be in the list before SetFrontDocument, which ignores a database that isn't
  // open.
  documents_.push_back(std::move(record));
  context_->AddDocument(raw);
  SetFrontDocument(raw);
  return raw;
}

IDataBase* Session::NewDocument(const NewDocumentOptions& options) {
  auto db = std::make_unique<IDataBase>(model_, nullptr);
  LayoutBuilder::AddDocument(db.get(), options.name);
  if (InterfacePtr<IPageSize> size(db.get(), kDocumentRootUID, UseDefaultIID()); size)
    size->SetSize(options.pageWidth, options.pageHeight);
  for (const std::string& layer : options.layers) LayoutBuilder::AddLayer(db.get(), layer);
  for (int32 i = 0; i < options.masterSpreads; ++i)
    LayoutBuilder::AddMasterSpread(db.get(), std::string(1, static_cast<char>('A' + i % 26)) + "-Master");
  for (int32 i = 0; i < options.spreads; ++i) LayoutBuilder::AddSpread(db.get());
  db->SetModified(false);
  db->SetRecorder(&processor_);
  IDataBase* made = Adopt(std::move(db), "");
  DocumentSignals::Send(kAfterNewDocSignalResponderService, made);
  return IsOpen(made) ? made : nullptr;  // a responder may have closed it
}

IDataBase* Session::OpenDocument(const std::string& path, std::string* error) {
  // A spread's items put back together, as the walks over a spread meet them.
  const HierarchyRestoreOrder order;
  auto read = DocumentFile::Open(path, model_, nullptr, error, &order);
  if (!read) return nullptr;
  // A damaged file's hierarchy is mended before anyone reads it; the mended
  // document is modified, as after the plug-ins' repairs.
  const bool mended = HierarchyMending::Mend(read.get());
  read->SetRecorder(&processor_);
  IDataBase* db = Adopt(std::move(read), path);
  if (mended) HistoryFor(db)->MarkChangedOutsideSteps();
  DocumentSignals::Send(kAfterOpenDocSignalResponderService, db);
  // What the responders changed (a repair) belongs to the opened state: there
  // is nothing to undo, and the document stays modified if they changed it.
  OpenDocumentRecord* record = Find(db);
  if (!record) {
    if (error) *error = StringUtils::ShownPath(path) + ": the document was closed while it was being opened";
    return nullptr;
  }
  record->history.Clear();
  db->SetModified(record->history.IsModified());
  return db;
}

bool Session::SaveDocument(IDataBase* db, const std::string& path, std::string* error) {
  OpenDocumentRecord* record = Find(db);
  if (!record) {
    if (error) *error = StringUtils::ShownPath(path) + ": not saved: the document is not open";
    return false;
  }
  // The answer isn't used: a responder that fails this signal doesn't stop the save.
  DocumentSignals::Send(kBeforeSaveDocSignalResponderService, db);
  record = Find(db);
  if (!record) {
    if (error) *error = StringUtils::ShownPath(path) + ": not saved: the document was closed before it could be saved";
    return false;
  }
  if (!DocumentFile::Save(*db, path, error)) {
    DocumentSignals::Send(kFailedSaveDocSignalResponderService, db);
    return false;
  }
  record->path = path;
  // The history and the flag are both brought up to date before the signal, so its responders see
  // a saved, unmodified document.
  record->history.MarkSaved();
  db->SetModified(false);
  DocumentSignals::Send(kAfterSaveDocSignalResponderService, db);
  return true;
}

void Session::CloseDocument(IDataBase* db) {
  auto found = std::find_if(documents_.begin(), documents_.end(), [db](const auto& r) { return r->db.get() == db; });
  if (found == documents_.end()) return;
  DocumentSignals::Send(kBeforeCloseDocSignalResponderService, db);
  // A responder may have closed documents meanwhile.
  found = std::find_if(documents_.begin(), documents_.end(), [db](const auto& r) { return r->db.get() == db; });
  if (found == documents_.end()) return;
  // Whatever refers to the database lets go of it here, while it still exists.
  context_->RemoveDocument(db);
  processor_.Forget(db);
  clipboard_.Forget(db);
  // The history holds commands that refer to the database: it goes first.
  (*found)->history.Clear();
  // Moved to a local so that the list no longer names the document when the next front one is
  // chosen, while the database itself lives until the function returns. The next front document is
  // the one opened last among those left.
  std::unique_ptr<OpenDocumentRecord> record = std::move(*found);
  documents_.erase(found);
  if (front_ == db) SetFrontDocument(documents_.empty() ? nullptr : documents_.back()->db.get());
}

std::vector<IDataBase*> Session::Documents() const {
  std::vector<IDataBase*> result;
  for (const auto& record : documents_) result.push_back(record->db.get());
  return result;
}

bool Session::IsOpen(const IDataBase* db) const { return Find(db) != nullptr; }

UndoHistory* Session::HistoryFor(const IDataBase* db) {
  OpenDocumentRecord* record = Find(db);
  return record ? &record->history : nullptr;
}

std::string Session::PathOf(const IDataBase* db) const {
  const OpenDocumentRecord* record = Find(db);
  return record ? record->path : std::string();
}

uint32 Session::NumberOf(const IDataBase* db) const {
  const OpenDocumentRecord* record = Find(db);
  return record ? record->number : 0;
}

IDataBase* Session::ByNumber(uint32 number) const {
  for (const auto& record : documents_)
    if (record->number == number) return record->db.get();
  return nullptr;
}

void Session::SetFrontDocument(IDataBase* db) {
  // A null `db` is accepted and means no front document; one that isn't open leaves the front as
  // it is.
  if (db && !IsOpen(db)) return;
  front_ = db;
  // The second argument is false while the destructor closes the documents.
  context_->SetFrontDocument(db, !endingSession_);
}

IActiveContext* Session::ActiveContextInterface() const { return context_; }

IPMUnknown* Session::QueryMenuObject() {
  if (!menuObject_) menuObject_ = model_.NewObject(kMenuManagerBoss);
  return menuObject_ ? menuObject_->Query(IHostObject::kDefaultIID) : nullptr;
}

IPMUnknown* Session::QueryUtils(PMIID iid) {
  // When the object can't be made the answer is nullptr, and the next call tries again. The
  // session keeps its own reference; the caller gets the one that Query adds.
  if (!utilities_) utilities_ = model_.NewObject(kUtilsBoss);
  return utilities_ ? utilities_->Query(iid) : nullptr;
}
