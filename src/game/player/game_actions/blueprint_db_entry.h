/*
 * Plain value storage for the settings that describe a blueprint as a whole, with no checks in its
 * setters. GameActionBlueprint derives from it and copies a filled entry into its base part, so an
 * entry is filled first and handed over afterwards.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Vellgard {

// The header of a compiled blueprint.
class BlueprintDbEntry {
 public:
  std::int32_t BlueprintID() const { return blueprintID_; }
  void SetBlueprintID(std::int32_t v) { blueprintID_ = v; }
  const std::string& BlueprintName() const { return blueprintName_; }
  // Taken by value and then moved, so a temporary string reaches the field without a character
  // copy.
  void SetBlueprintName(std::string v) { blueprintName_ = std::move(v); }
  std::int32_t BlueprintPersistence() const { return blueprintPersistence_; }
  void SetBlueprintPersistence(std::int32_t v) { blueprintPersistence_ = v; }
  bool Interruptible() const { return interruptible_; }
  void SetInterruptible(bool v) { interruptible_ = v; }
  std::int32_t DayDuration() const { return dayDuration_; }
  void SetDayDuration(std::int32_t v) { dayDuration_ = v; }
  std::int32_t Package() const { return package_; }
  void SetPackage(std::int32_t v) { package_ = v; }
  std::int32_t StaminaCost() const { return staminaCost_; }
  void SetStaminaCost(std::int32_t v) { staminaCost_ = v; }
  std::int32_t Damage() const { return damage_; }
  void SetDamage(std::int32_t v) { damage_ = v; }
  bool OneInstanceOnly() const { return oneInstanceOnly_; }
  void SetOneInstanceOnly(bool v) { oneInstanceOnly_ = v; }

  // Returns an independent object, string included. Called on a derived blueprint it yields the
  // header part alone, without the action list.
  BlueprintDbEntry GetCopy() const { return *this; }

 private:
  std::int32_t blueprintID_ = 0;
  std::string blueprintName_;
  std::int32_t blueprintPersistence_ = 0;
  bool interruptible_ = false;
  std::int32_t dayDuration_ = 0;
  std::int32_t package_ = 0;
  std::int32_t staminaCost_ = 0;
  std::int32_t damage_ = 0;
  bool oneInstanceOnly_ = false;
};

}  // namespace Vellgard
