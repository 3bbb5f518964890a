// Interfaces a component implements to receive pointer events from the event system. Events go
// to the hit object or the nearest ancestor with a handler of that kind (every enabled handler
// component on that object).
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

protected:
    IPointerDownHandler() = default;
    ~IPointerDownHandler() = default;
    IPointerDownHandler(const IPointerDownHandler&) = default;
    IPointerDownHandler& operator=(const IPointerDownHandler&) = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

protected:
    IPointerUpHandler() = default;
    ~IPointerUpHandler() = default;
    IPointerUpHandler(const IPointerUpHandler&) = default;
    IPointerUpHandler& operator=(const IPointerUpHandler&) = default;
};

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;

protected:
    IPointerEnterHandler() = default;
    ~IPointerEnterHandler() = default;
    IPointerEnterHandler(const IPointerEnterHandler&) = default;
    IPointerEnterHandler& operator=(const IPointerEnterHandler&) = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;

protected:
    IPointerExitHandler() = default;
    ~IPointerExitHandler() = default;
    IPointerExitHandler(const IPointerExitHandler&) = default;
    IPointerExitHandler& operator=(const IPointerExitHandler&) = default;
};

// Down and up on the same object, without a drag taking over in between.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

protected:
    IPointerClickHandler() = default;
    ~IPointerClickHandler() = default;
    IPointerClickHandler(const IPointerClickHandler&) = default;
    IPointerClickHandler& operator=(const IPointerClickHandler&) = default;
};

// On the press, for the object that would take a drag (a scroll view stops gliding).
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

protected:
    IInitializePotentialDragHandler() = default;
    ~IInitializePotentialDragHandler() = default;
    IInitializePotentialDragHandler(const IInitializePotentialDragHandler&) = default;
    IInitializePotentialDragHandler& operator=(const IInitializePotentialDragHandler&) = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;

protected:
    IBeginDragHandler() = default;
    ~IBeginDragHandler() = default;
    IBeginDragHandler(const IBeginDragHandler&) = default;
    IBeginDragHandler& operator=(const IBeginDragHandler&) = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;

protected:
    IDragHandler() = default;
    ~IDragHandler() = default;
    IDragHandler(const IDragHandler&) = default;
    IDragHandler& operator=(const IDragHandler&) = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;

protected:
    IEndDragHandler() = default;
    ~IEndDragHandler() = default;
    IEndDragHandler(const IEndDragHandler&) = default;
    IEndDragHandler& operator=(const IEndDragHandler&) = default;
};

}  // namespace engine
