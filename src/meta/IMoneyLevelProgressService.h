#pragma once

namespace clamber {

// Counts the levels won since the last money level: one is offered when the count reaches its target.
class IMoneyLevelProgressService {
public:
    virtual ~IMoneyLevelProgressService() = default;

    // Each written at once; a failed save throws and changes nothing.
    virtual void MarkLevelCompleted() = 0;
    // Exactly at the target: the flow plays the money level (MarkMoneyLevelCompleted) as soon as it is due.
    virtual bool IsMoneyLeveAvailable() = 0;
    virtual void MarkMoneyLevelCompleted() = 0;
};

}  // namespace clamber
