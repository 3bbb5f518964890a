// A component's record in the save-data files: the manager serialises `GetData()` into the
// file and hands the stored JSON text back through `SetData`.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace VUzizuzezo {

class ISaveData {
public:
    virtual ~ISaveData() = default;

    // The record to serialise.
    virtual nlohmann::ordered_json GetData() = 0;
    // Restores from the record's JSON text; "" when the file or the record is missing.
    virtual void SetData(const std::string& data) = 0;
    // Registers the record with the save-game manager under its name.
    virtual void RegisterSaveData() = 0;
    // The record needs saving; the manager clears it once it has serialised the record.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
};

}  // namespace VUzizuzezo
