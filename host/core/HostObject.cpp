#include "host/core/HostObject.h"

#include "host/core/ImplementationRegistry.h"

class HostObject::Identity final : public IHostObject {
 public:
  explicit Identity(HostObject* object) : object_(object) {}
  IPMUnknown* QueryInterface(PMIID iid) const override { return object_->Query(iid); }
  void AddRef() const override { object_->AddRef(); }
  void Release() const override { object_->Release(); }
  HostObject* GetObject() const override { return object_; }

 private:
  HostObject* object_;
};

HostObject::HostObject(ClassID cls, IDataBase* db, UID uid) : classID_(cls), db_(db), uid_(uid) {
  identity_ = new Identity(this);
}

HostObject* HostObject::Create(const ResolvedClass& cls, const ImplementationRegistry& registry, IDataBase* db,
                               UID uid) {
  std::vector<Slot> slots;
  for (const InterfaceEntry& entry : cls.interfaces) {
    const ImplementationFactory* factory = registry.Find(entry.implementation);
    if (!factory) return nullptr;
    slots.push_back({entry.interfaceID, entry.implementation, factory, nullptr});
  }
  auto* object = new HostObject(cls.classID, db, uid);
  object->slots_ = std::move(slots);
  for (Slot& slot : object->slots_) slot.instance = slot.factory->construct(object->identity_);
  return object;
}

HostObject::~HostObject() {
  for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) slot->factory->destroy(slot->instance);
  delete identity_;
}

IPMUnknown* HostObject::Query(PMIID iid) const {
  if (iid == IHostObject::kDefaultIID) {
    AddRef();
    return identity_;
  }
  for (const Slot& slot : slots_) {
    if (slot.interfaceID == iid) {
      AddRef();
      return slot.instance;
    }
  }
  return nullptr;
}

void HostObject::Release() const {
  if (--refCount_ == 0) delete this;
}

HostObject* GetHostObject(const IPMUnknown* anyInterface) {
  if (!anyInterface) return nullptr;
  IPMUnknown* identity = anyInterface->QueryInterface(IHostObject::kDefaultIID);
  if (!identity) return nullptr;
  HostObject* object = static_cast<IHostObject*>(identity)->GetObject();
  identity->Release();
  return object;
}
