/*
 * Declares the JSON text of one harmonic-function question, which both the function and generate
 * commands write.
 */
#pragma once

#include <QString>

struct FunctionQuestion;

// {"scale_type":..,"tonic":note,"scale_valid":..,"key_signature":..,"scale_label_en":..,
//  "scale_label_es":..,"family":..,"degree":..,"label_id":..,"label_en":..,"label_es":..,
//  "chord_id":..,"inversion":..,"notes":[note,..]}
QString FunctionQuestionJson(const FunctionQuestion& question);
