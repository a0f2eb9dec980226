#pragma once

#include "runtime/host/files.h"
#include "runtime/host/services.h"

namespace tolvane {

// There is one slot and no dialog, so a group's files lie straight in the save folder. One that holds no INI text
// is set aside before it is saved over.
class LocalSaveGroup final : public ConsoleSaveGroup {
 public:
  explicit LocalSaveGroup(Files& files) : files_(files) {}

  RequestId save(Inbox& inbox, const SaveGroup& group, std::string_view file, std::string_view bytes) override;
  RequestId load(Inbox& inbox, const SaveGroup& group, std::string_view file) override;

 private:
  Files& files_;
};

// The map is a JSON object in plain text: nothing in it is secret.
class LocalSecureFile final : public SecureFile {
 public:
  explicit LocalSecureFile(Files& files) : files_(files) {}

  bool read_map(std::string_view file, Json& map) const override;

 private:
  Files& files_;
};

}  // namespace tolvane
