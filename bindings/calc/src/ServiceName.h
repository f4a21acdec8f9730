// ServiceName.h: the names by which LibreOffice finds the add-in.
#pragma once

namespace stavewise::calc {

// A saved document stores each formula as the service name, a dot and the
// method name ("org.stavewise.calc.Stavewise.stavewise"), and Calc creates the
// component by that service name when it reopens the document. The name is
// therefore part of the file format: it must never change once released, nor
// may the IDL's method names.
constexpr char SERVICE_NAME[] = "org.stavewise.calc.Stavewise";
constexpr char IMPLEMENTATION_NAME[] = "org.stavewise.calc.StavewiseImpl";

}  // namespace stavewise::calc
