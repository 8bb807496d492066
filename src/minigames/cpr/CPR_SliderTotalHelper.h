#pragma once

#include "platform/interface/controls/Slider.h"
#include "platform/tween/Tween.h"
#include "scripting/variables/VariableProperty.h"

/// Eases a slider to the ratio of two variables, such as correct taps over those needed.
class CPR_SliderTotalHelper final : public Component {
public:
    using VariableProperty = Tessarin::Variables::VariableProperty;

    Ref<Slider> targetSlider;
    VariableProperty dividend{VariableProperty::GetVarType::LocalVariable};
    VariableProperty divisor{VariableProperty::GetVarType::LocalVariable};

    static void Describe(Type<CPR_SliderTotalHelper>& type);

    void SetValueToSlider();
    /// Unlike the other, leaves an earlier move running.
    void SetValueToSlider(float value);

private:
    Tween m_tween;
};
